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
#include "tests/kitchen/driver/RestaurantLevelFixture.h"

using namespace ladle;

namespace {

// Enters a real level of restaurant 2 with its kitchen fully upgraded and looks at what a chef's
// skill and the pre-level boosters leave on the machines. StartLevel raises the upgrades first and
// then enters the level with the skill from the constructor's table row. The tests read the result
// from the two machine controllers, through each pan's isBuffThermostat flag and the nodes under
// its "Prop".
class Shop2LevelTest : public restauranttest::RestaurantLevelTest<Shop2Manager> {
protected:
    // Anti-burn on two pans for 10 s.
    Shop2LevelTest() : RestaurantLevelTest(2, fmt::format("[{}]", drivertest::SkillRow(1003, 20, "Skill3", 2, "3"))) {}
    Shop2Manager& StartLevel(int levelNumber, std::vector<int> boosters = {}) {
        FullyUpgraded(1, 15, 14);  // every group is open
        // The 1003 has to match the id in the constructor's skill row, which is how the level
        // finds the skill.
        return EnterLevel(levelNumber, std::move(boosters), 1003);
    }
    /// How many open pans of a group the skill holds.
    static int Held(const BaseMachineController* group) {
        int held = 0;
        for (const auto& pot : group->GetUnlockingPot())
            held += pot->isBuffThermostat ? 1 : 0;
        return held;
    }
};

TEST_F(Shop2LevelTest, TheAntiBurnSkillHoldsTwoPansOfOneGroupThenLetsGo) {
    Shop2Manager& level = StartLevel(40);
    // Three open pans in each group mean that a hold on two leaves one over, so a skill that took
    // a whole group would be noticed.
    ASSERT_EQ(level.machineController1->GetUnlockingPot().size(), 3u);
    ASSERT_EQ(level.machineController2->GetUnlockingPot().size(), 3u);
    // The 20 is the same number as in the skill row: this much energy sets the skill off.
    level.RefreshEnergy(20);
    Steps(1.4f);
    const int grill = Held(level.machineController1.Get()), stove = Held(level.machineController2.Get());
    // Either group may be drawn, so both outcomes pass, but a split of one pan on each does not.
    EXPECT_TRUE((grill == 2 && stove == 0) || (grill == 0 && stove == 2)) << grill << " and " << stove;
    const BaseMachineController* held = grill ? level.machineController1.Get() : level.machineController2.Get();
    EXPECT_TRUE(held->GetUnlockingPot()[0]->isBuffThermostat && held->GetUnlockingPot()[1]->isBuffThermostat)
        << "the first two pans of the group drawn";
    EXPECT_EQ(held->GetUnlockingPot()[0]->Find("Prop")->GetAllInChildren<BuffAnim>(true).size(), 1u);
    // The hold was already on before this wait, so another 10 s outlast its 10 s wherever in the
    // first 1.4 s it began.
    Steps(10);
    EXPECT_EQ(Held(level.machineController1.Get()) + Held(level.machineController2.Get()), 0);
}

TEST_F(Shop2LevelTest, BoostersChosenBeforeTheLevelCoverThePansAndMarkTheServingPoints) {
    Shop2Manager& level = StartLevel(40, {11, 12});
    EXPECT_TRUE(level.thermostat);
    EXPECT_TRUE(level.doubleIntegral);
    // No time is stepped after entering the level, so the covers must be in place by the time
    // StartLevel returns.
    for (const BaseMachineController* group : {level.machineController1.Get(), level.machineController2.Get()})
        for (const auto& pot : group->GetUnlockingPot())
            EXPECT_NE(pot->Find("Prop/PropPrefab"), nullptr) << pot->GetNode().Name();
    for (const char* row : {"Hamburger", "Combination"})
        for (int i = 1; i <= 3; ++i)
            EXPECT_NE(level.Find(fmt::format("Content/{}/Point{}/Prop/PropPrefab", row, i)), nullptr) << row << i;
    EXPECT_EQ(level.Find("Content/Popcorn/Point1/Prop"), nullptr) << "the cart's cups take no mark";
}

}  // namespace
