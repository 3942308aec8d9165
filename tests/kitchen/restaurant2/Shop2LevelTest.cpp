// Restaurant 2's real level on its shipped scene and tables, fully upgraded: the chef's anti-burn skill on the
// diner's pans, and the boosters chosen before the level on its pans and serving points.
#include "app/Game.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/BuffAnim.h"
#include "kitchen/IChefSkill.h"
#include "restaurants/Shop2/Shop2Manager.h"
#include "tests/foundation/services/ServiceFixture.h"
#include "tests/kitchen/driver/DriverFixture.h"

#include <fstream>
#include <sstream>

using namespace ladle;

namespace {

std::string Built(const std::string& table) {
    std::ifstream in(std::string(LADLE_BUILD_ASSETS) + "/Table/" + table + ".json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

class Shop2LevelTest : public servicetest::ServiceTest {
protected:
    Shop2LevelTest() {
        Write("Chapter_2", Built("Chapter_2"));
        Write("Mission_2", Built("Mission_2"));
        Write("GuideData", "[]");
        // Anti-burn on two pans for 10 s.
        Write("SkillData", fmt::format("[{}]", drivertest::SkillRow(1003, 20, "Skill3", 2, "3")));
        Tables();
    }
    Shop2Manager& StartLevel(int levelNumber, std::vector<int> boosters = {}) {
        PlayerInfo::Instance().Init();
        for (int group = 1; group <= 15; ++group)
            PlayerInfo::Instance().SetMateriaLv(group, 3);
        PlayerInfo::Instance().SetOpenedLv(2, 14);  // every group is open
        ResourcesManager::Instance().Init();
        SetUpGame(app_, {});
        PoolManager::Instance().Init(true);
        ChefManager::Instance().Init();
        ChefManager::Instance().SetCurChefSkill(std::make_unique<IChefSkill>(1003));
        PlayerInfo::Instance().IsAgreenPrivacyPolicy = true;
        GameManager& game = GameManager::Instance();
        game.GameType = GameType::NormalGame;
        game.SetDevelopedShops(2);
        game.SetShopLevel(2);
        game.Checkpoint = levelNumber;
        game.SelectPropIds = std::move(boosters);
        app_.Scenes().SetFactory([this](const std::string& name) { return app_.Builder().BuildScene(name); });
        EnterScene("004-GameShop2");
        shop = app_.Scenes().Current().FindOfType<Shop2Manager>(true);
        shop->pointerPressed = [] { return false; };
        Steps(0.1f);
        return *shop;
    }
    void Steps(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            app_.Frame(0.02f);
    }
    /// How many open pans of a group the skill holds.
    static int Held(const BaseMachineController* group) {
        int held = 0;
        for (const auto& pot : group->GetUnlockingPot())
            held += pot->isBuffThermostat ? 1 : 0;
        return held;
    }

    Shop2Manager* shop = nullptr;
};

TEST_F(Shop2LevelTest, TheAntiBurnSkillHoldsTwoPansOfOneGroupThenLetsGo) {
    Shop2Manager& level = StartLevel(40);
    ASSERT_EQ(level.machineController1->GetUnlockingPot().size(), 3u);
    ASSERT_EQ(level.machineController2->GetUnlockingPot().size(), 3u);
    level.RefreshEnergy(20);
    Steps(1.4f);
    const int grill = Held(level.machineController1.Get()), stove = Held(level.machineController2.Get());
    EXPECT_TRUE((grill == 2 && stove == 0) || (grill == 0 && stove == 2)) << grill << " and " << stove;
    const BaseMachineController* held = grill ? level.machineController1.Get() : level.machineController2.Get();
    EXPECT_TRUE(held->GetUnlockingPot()[0]->isBuffThermostat && held->GetUnlockingPot()[1]->isBuffThermostat)
        << "the first two pans of the group drawn";
    EXPECT_EQ(held->GetUnlockingPot()[0]->Find("Prop")->GetAllInChildren<BuffAnim>(true).size(), 1u);
    Steps(10);
    EXPECT_EQ(Held(level.machineController1.Get()) + Held(level.machineController2.Get()), 0);
}

TEST_F(Shop2LevelTest, BoostersChosenBeforeTheLevelCoverThePansAndMarkTheServingPoints) {
    Shop2Manager& level = StartLevel(40, {11, 12});
    EXPECT_TRUE(level.thermostat);
    EXPECT_TRUE(level.doubleIntegral);
    for (const BaseMachineController* group : {level.machineController1.Get(), level.machineController2.Get()})
        for (const auto& pot : group->GetUnlockingPot())
            EXPECT_NE(pot->Find("Prop/PropPrefab"), nullptr) << pot->GetNode().Name();
    for (const char* row : {"Hamburger", "Combination"})
        for (int i = 1; i <= 3; ++i)
            EXPECT_NE(level.Find(fmt::format("Content/{}/Point{}/Prop/PropPrefab", row, i)), nullptr) << row << i;
    EXPECT_EQ(level.Find("Content/Popcorn/Point1/Prop"), nullptr) << "the cart's cups take no mark";
}

}  // namespace
