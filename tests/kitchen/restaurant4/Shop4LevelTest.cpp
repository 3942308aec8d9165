// Restaurant 4's real level on its shipped scene and tables, fully upgraded: the chef's anti-burn skill on the
// bowls, pans and oven, and instant cooking passed down bowls, pans, oven and dispensers.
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
#include "kitchen/BuffAnim.h"
#include "restaurants/Shop4/Shop4Manager.h"
#include "tests/foundation/services/ServiceFixture.h"
#include "tests/kitchen/driver/RestaurantLevelFixture.h"

using namespace ladle;

namespace {

// Runs each test inside a real Shop4Manager level. StartLevel supplies the upgraded kitchen, then
// a test sets pot and oven state by hand, triggers a skill through the level and lets frames run
// with Steps before reading the result.
class Shop4LevelTest : public restauranttest::RestaurantLevelTest<Shop4Manager> {
protected:
    Shop4LevelTest() : RestaurantLevelTest(4) {}
    // The upgrades go in before the level is entered. The tests lean on them: three bowls must be
    // unlocked and the oven must be at level 1 or higher.
    Shop4Manager& StartLevel(int levelNumber) {
        FullyUpgraded(46, 60, 14);
        return EnterLevel(levelNumber);
    }
    // Marks the unlocked bowls and pans as held by setting the flag directly, so no cover appears
    // and no time runs. The oven is left out, which makes it the one place the skill can still go.
    void HoldEveryPot() const {
        for (const BaseMachineController* group : {shop->machineController1.Get(), shop->machineController2.Get()})
            for (const auto& pot : group->GetUnlockingPot())
                pot->isBuffThermostat = true;
    }
    // Null when the pot holds no food, so check the result before using it.
    static BaseFoodPlate* Cooking(const BaseMachineTools& pot) { return pot.GetNode().GetInChildren<BaseFoodPlate>(); }
};

TEST_F(Shop4LevelTest, EachPotAndTheOvenGetTheirOwnCover) {
    Shop4Manager& level = StartLevel(40);
    BaseMachineTools* bowl = level.machineController1->GetUnlockingPot()[0].Get();
    BaseMachineTools* pan = level.machineController2->GetUnlockingPot()[0].Get();
    BaseMachineTools* oven = level.machineTools5.Get();
    struct Case {
        int panLevel, ovenLevel;
        const char *bowlSkin, *panSkin, *ovenSkin;
    };
    // The pan's cover changes with its group's level (3 against 2), the bowl's stays the same
    // throughout, and an oven at level 0 has no cover, hence the empty name.
    for (const Case& c : {Case{3, 3, "dianpu4_bingguo", "dianpu4_jianbingguo1_2", "dianpu4_kaoxiang"},
                          Case{2, 1, "dianpu4_bingguo", "dianpu4_jianbingguo3", "dianpu4_kaoxiang"},
                          Case{2, 0, "dianpu4_bingguo", "dianpu4_jianbingguo3", ""}}) {
        // Labels a failure with both levels as digits: pan 2 and oven 1 read 21.
        SCOPED_TRACE(c.panLevel * 10 + c.ovenLevel);
        level.machineController2->Level = c.panLevel;
        oven->level = c.ovenLevel;
        EXPECT_EQ(level.GetSkinNameByMachineTools(bowl), c.bowlSkin);
        EXPECT_EQ(level.GetSkinNameByMachineTools(pan), c.panSkin);
        EXPECT_EQ(level.GetSkinNameByMachineTools(oven), c.ovenSkin);
    }
}

TEST_F(Shop4LevelTest, WithEveryPotHeldTheSkillGoesToTheOvenAndWaitsWhileTheOvenIsShut) {
    Shop4Manager& level = StartLevel(40);
    BaseMachineTools& oven = *level.machineTools5;
    ASSERT_GE(oven.level, 1);
    HoldEveryPot();
    level.CheckThermostat();
    EXPECT_TRUE(level.isCheckThermostat) << "the oven is still free";

    level.BuffThermostat("Skill3", 2, 10);
    Steps(1.1f);
    EXPECT_TRUE(oven.isBuffThermostat);
    engine::Node* cover = oven.Find("Prop/Skill3/PropPrefab");
    ASSERT_NE(cover, nullptr);
    EXPECT_EQ(cover->Get<engine::Rig>()->Skin(), "dianpu4_kaoxiang");
    level.CheckThermostat();
    EXPECT_FALSE(level.isCheckThermostat) << "nothing left to hold";

    // The hold is cleared as well as the level, so the false below can come only from the oven
    // being shut and not from it being held already.
    oven.isBuffThermostat = false;
    oven.level = 0;
    level.CheckThermostat();
    EXPECT_FALSE(level.isCheckThermostat) << "a shut oven takes no buff";
    // With the 1.1 seconds above this makes 13.1, past the 10 given to the skill.
    Steps(12);
    EXPECT_EQ(oven.Find("Prop/Skill3"), nullptr) << "the held time ran out and the figure went with its cover";
}

TEST_F(Shop4LevelTest, InstantCookingFinishesBowlsThenTheOvenForFreeThenDrinks) {
    Shop4Manager& level = StartLevel(40);
    const auto bowls = level.machineController1->GetUnlockingPot();
    ASSERT_EQ(bowls.size(), 3u);
    level.machineController1->OnClick();
    Steps(0.3f);
    // The second tap, after a short wait, starts a second bowl; the third stays empty and no pan
    // is started.
    level.machineController1->OnClick();
    level.machineTools5->OnClick();
    Steps(0.1f);
    // Without this, the later check that the oven is no longer in production would also pass for
    // an oven that never started.
    ASSERT_EQ(level.machineTools5->matureType, MatureType::Production) << "the oven bakes";
    const size_t drinksBefore = level.machineTools1->CookingPlates().size();
    ASSERT_GE(drinksBefore, 2u) << "the dispensers pour from the start";
    level.CheckImmediateCompletion();
    EXPECT_TRUE(level.isCheckImmediateCompletion);

    // Two bowls use two of the count, the oven none, and the one left pours a drink.
    level.BuffImmediateCompletion("Skill4", 3);
    Steps(1.1f);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ASSERT_NE(Cooking(*bowls[i]), nullptr);
        EXPECT_EQ(Cooking(*bowls[i])->matureType, MatureType::Mature);
    }
    EXPECT_NE(level.machineTools5->matureType, MatureType::Production) << "the oven's batch is out";
    // Of the count of 3, two go to the bowls and one to a drink. Had the oven used one up, no
    // drink would have been finished and the number would be unchanged.
    EXPECT_EQ(level.machineTools1->CookingPlates().size(), drinksBefore - 1);
}

}  // namespace
