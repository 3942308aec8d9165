// The current chef: the repair of a missing chef, the trial chef's own skill, refused ids, and the pending
// release that a new level drops.
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "tests/foundation/services/ServiceFixture.h"

using namespace ladle;

namespace {

// Runs the chef service on the real tables and the player singleton, with no panels or kitchens.
// The constructor loads the tables before it initialises the player, and the tests then write
// player fields and call Manager().Init(), which reads them. Results are read back from both
// sides: the manager's current row and skill, and the ids left in PlayerInfo.
class Chef : public servicetest::ServiceTest {
protected:
    Chef() {
        Tables();
        PlayerInfo::Instance().Init();
    }
    static ChefManager& Manager() { return ChefManager::Instance(); }
    static PlayerInfo& Player() { return PlayerInfo::Instance(); }
};

// The expected text carries 101, the last chosen chef, and 999, which both the chef id and the
// trial id hold here.
TEST_F(Chef, AChefWithoutARowIsRepairedToTheFirstChef) {
    Player().ChefId = 999;
    Player().ChefTrialId = 999;
    Player().LastChooseChefId = 101;
    std::vector<std::string> lines;
    app_.Log().AddListener([&](engine::LogLevel, const std::string& line) { lines.push_back(line); });
    Manager().Init();
    ASSERT_NE(Manager().curChefData(), nullptr);
    EXPECT_EQ(Manager().curChefData()->id, ChefManager::FallbackChefId);
    EXPECT_EQ(Player().ChefId.Get(), ChefManager::FallbackChefId);
    EXPECT_EQ(Player().ChefTrialId.Get(), 0);
    EXPECT_EQ(Player().LastChooseChefId.Get(), 0);
    EXPECT_NE(Manager().curChefSkill(), nullptr);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().find("获得当前厨师数据时，厨师数据为空  ====> 101    ===>  999") != std::string::npos, true)
        << lines.front();
}

TEST_F(Chef, AChefOnTrialUsesTheSkillOfItsOwnRow) {
    Player().ChefId = ChefManager::FallbackChefId;
    Player().ChefTrialId = ChefManager::FallbackChefId;
    Manager().Init();
    EXPECT_EQ(Manager().curChefSkill()->SkillId(), Manager().curChefData()->chefSkill);
}

// Init leaves the fallback chef in place, so a refused change shows as that id still standing.
TEST_F(Chef, ChangingToChefZeroIsRefused) {
    Manager().Init();
    Manager().ChangeChefDate(0);
    EXPECT_EQ(Player().ChefId.Get(), ChefManager::FallbackChefId);
}

TEST_F(Chef, APendingReleaseIsDroppedWhenTheNextLevelIsSetUp) {
    Manager().Init();
    Manager().isReleaseSkill = true;  // the bar filled, then the player quit the level
    Manager().LevelSetUpClear();
    EXPECT_FALSE(Manager().isReleaseSkill);
    // Set again because LevelSetUpClear has just cleared it; otherwise the check of OutGameClear
    // would pass even if it did nothing.
    Manager().isReleaseSkill = true;
    Manager().OutGameClear();
    EXPECT_FALSE(Manager().isReleaseSkill);
}

// No scene is entered, so the frames that run must leave the pending flag untouched.
TEST_F(Chef, OutsideARestaurantSceneNothingIsReleased) {
    Manager().Init();
    Manager().isReleaseSkill = true;
    Run(0.1f);
    EXPECT_TRUE(Manager().isReleaseSkill);
}

}  // namespace
