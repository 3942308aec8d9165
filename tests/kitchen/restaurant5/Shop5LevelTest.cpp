// Restaurant 5's real level on its shipped scene and tables, fully upgraded: boosters chosen before the level
// put one cover on every pot, the duck oven's included, and one mark on every serving place; the chef's skills
// reach the duck oven after the sugar and noodle stoves.
#include "app/Game.h"
#include "engine/animation/Rig.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ChefManager.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/BaseMachineController.h"
#include "kitchen/BaseMachineTools.h"
#include "restaurants/Shop5/Shop5Manager.h"
#include "tests/foundation/services/ServiceFixture.h"
#include "tests/kitchen/driver/RestaurantLevelFixture.h"

using namespace ladle;

namespace {

// Enters restaurant 5's level 48 through its manager and reads back the covers, marks, hold flags
// and cooking plates on its pots and tables. StartLevel has to run first, because Group looks
// nodes up below the entered shop. The skill tests set up the pots by hand flags or a click, then
// call a Check method, which leaves its answer in a flag on the manager, then the matching Buff
// method. They step game time before reading what the buff did.
class Shop5LevelTest : public restauranttest::RestaurantLevelTest<Shop5Manager> {
protected:
    Shop5LevelTest() : RestaurantLevelTest(5) {}
    Shop5Manager& StartLevel(int levelNumber, std::vector<int> boosters = {}) {
        // The upgrades go in before the level is entered, so its stoves open with the three pots
        // the tests index and count.
        FullyUpgraded(61, 75, 14);
        return EnterLevel(levelNumber, std::move(boosters));
    }
    // The path is relative to Content and must name an existing node, since the result of Find is
    // used at once.
    BaseMachineController* Group(const char* path) const {
        return shop->Find(std::string("Content/") + path)->Get<BaseMachineController>();
    }
};

TEST_F(Shop5LevelTest, BoostersBeforeTheLevelCoverEveryPotOnceAndMarkEveryServingPlaceOnce) {
    Shop5Manager& level = StartLevel(48, {11, 12});
    EXPECT_TRUE(level.thermostat);
    EXPECT_TRUE(level.doubleIntegral);
    for (const char* path : {"Sugarhawthorn/Hawthorn_raw", "Noodles/Noodles_raw", "Roastduck/Rawduck"}) {
        BaseMachineController* group = Group(path);
        ASSERT_EQ(group->GetUnlockingPot().size(), 3u) << path;
        // An exact count of 1 fails both for a pot without a cover and for one covered twice.
        for (const auto& pot : group->GetUnlockingPot())
            EXPECT_EQ(pot->Find("Prop")->ChildCount(), 1) << path << "/" << pot->GetNode().Name();
    }
    // Pot covers are counted right after entry, but the marks on the serving places only after
    // half a second of game time.
    Steps(0.5f);
    for (const char* place : {"SugarhawthornCompose/Prop", "NoddlesCompose/Point1/Prop", "NoddlesCompose/Point3/Prop",
                              "RoastduckCompose/Point1/Prop", "RoastduckCompose/Point3/Prop"})
        EXPECT_EQ(level.Find(std::string("Content/") + place)->ChildCount(), 1) << place;
}

TEST_F(Shop5LevelTest, EachStoveGivesItsCoverAndTheNoodleCoverFollowsItsLevel) {
    Shop5Manager& level = StartLevel(48);
    BaseMachineTools* sugar = level.machineController1->GetUnlockingPot()[0].Get();
    BaseMachineTools* noodles = level.machineController2->GetUnlockingPot()[0].Get();
    BaseMachineTools* duck = Group("Roastduck/Rawduck")->GetUnlockingPot()[2].Get();
    EXPECT_EQ(level.GetSkinNameByMachineTools(sugar), "dianpu5_tangguo");
    EXPECT_EQ(level.GetSkinNameByMachineTools(duck), "dianpu5_kaoya");
    EXPECT_EQ(level.GetSkinNameByMachineTools(level.machineTools1.Get()), "") << "the tea table takes no cover";
    for (const auto& [stoveLevel, skin] :
         {std::pair{1, "dianpu5_mianguo2_3"}, std::pair{2, "dianpu5_mianguo1"}, std::pair{3, "dianpu5_mianguo1"}}) {
        // The level is written straight into the controller and the same pot is asked again, so
        // the skin must follow the current Level: 1 gives its own skin, 2 and 3 share one.
        level.machineController2->Level = stoveLevel;
        EXPECT_EQ(level.GetSkinNameByMachineTools(noodles), skin) << stoveLevel;
    }
}

TEST_F(Shop5LevelTest, WithBothStovesHeldTheAntiBurnSkillGoesToTheDuckOven) {
    Shop5Manager& level = StartLevel(48);
    // Flags set by hand take the sugar and noodle pots out of the choice, leaving only the duck
    // oven with free pots.
    for (const BaseMachineController* group : {level.machineController1.Get(), level.machineController2.Get()})
        for (const auto& pot : group->GetUnlockingPot())
            pot->isBuffThermostat = true;
    level.CheckThermostat();
    EXPECT_TRUE(level.isCheckThermostat) << "the duck pots are free";

    // The count of 2 takes duck pots 0 and 1 and leaves pot 2 free. The name passed here is also
    // the node name under Prop where the cover is looked up below.
    level.BuffThermostat("Skill3", 2, 10);
    Steps(1.1f);
    const auto ducks = Group("Roastduck/Rawduck")->GetUnlockingPot();
    ASSERT_EQ(ducks.size(), 3u);
    EXPECT_TRUE(ducks[0]->isBuffThermostat && ducks[1]->isBuffThermostat) << "the first two in every drawn order";
    EXPECT_FALSE(ducks[2]->isBuffThermostat);
    engine::Node* cover = ducks[0]->Find("Prop/Skill3/PropPrefab");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->Get<engine::Rig>()->Skin(), "dianpu5_kaoya");

    // Holding the last free pot must turn the flag from true back to false, so the check has to
    // write its answer on both outcomes.
    ducks[2]->isBuffThermostat = true;
    level.CheckThermostat();
    EXPECT_FALSE(level.isCheckThermostat) << "every pot is held";
}

TEST_F(Shop5LevelTest, InstantCookingReachesTheDuckOvenThenTheTea) {
    Shop5Manager& level = StartLevel(48);
    // Only the duck oven is clicked, so the two stoves ahead of it have nothing to finish and the
    // skill must pass them by.
    Group("Roastduck/Rawduck")->OnClick();
    Steps(0.1f);
    ASSERT_TRUE(Group("Roastduck/Rawduck")->JudgeFoodProduction());
    ASSERT_FALSE(level.machineController1->JudgeFoodProduction());
    ASSERT_FALSE(level.machineController2->JudgeFoodProduction());
    const size_t teaBefore = level.machineTools1->CookingPlates().size();
    // With at least one tea brewing, the unsigned teaBefore - 1 below cannot wrap around.
    ASSERT_GE(teaBefore, 1u) << "the tea brews from the start";
    level.CheckImmediateCompletion();
    EXPECT_TRUE(level.isCheckImmediateCompletion);

    // Of the count of 2, one goes to the single duck and the other to the tea: one brewing plate
    // before would leave none.
    level.BuffImmediateCompletion("Skill4", 2);
    Steps(1.1f);
    EXPECT_FALSE(Group("Roastduck/Rawduck")->JudgeFoodProduction()) << "the duck is done";
    EXPECT_EQ(level.machineTools1->CookingPlates().size(), teaBefore - 1) << "the count left brews one tea";
}

}  // namespace
