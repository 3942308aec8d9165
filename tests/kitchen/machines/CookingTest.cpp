// The cooking cycle on restaurant 1's roaster: a bread roasts, is done, warns before it burns and burns; the
// boosters that change it; and the bread's way to the bread box.
#include "engine/animation/Rig.h"
#include "engine/ui/Image.h"
#include "kitchen/BaseMachineTools.h"
#include "tests/kitchen/machines/MachinesFixture.h"

using namespace ladle;
using machinestest::MachinesTest;

namespace {

// The name of the clip on track 0, or an empty string for a pot without a skeleton, so a missing
// figure fails the comparison instead of ending the run on a null pointer.
std::string Clip(const BaseMachineTools& pot) {
    return pot.currentSkeleton ? pot.currentSkeleton->CurrentClip(0) : "";
}

TEST_F(MachinesTest, ABreadRoastsIsDoneWarnsAndBurnsOnce) {
    StartKitchen();
    Group().OnClick();
    BaseFoodPlate* bread = PlateOn("Roaster/BigEggBread/Pot1");
    ASSERT_NE(bread, nullptr);
    EXPECT_EQ(bread->matureType, MatureType::Production);
    EXPECT_EQ(bread->makeTime, 4);
    EXPECT_EQ(Clip(Pot(1)), "kao1");
    EXPECT_EQ(PlateOn("Roaster/BigEggBread/Pot2"), nullptr) << "one tap, one bread";

    // Stops 0.1 s short of the 4 s make time, and the next 0.2 s cross it. About 0.1 s of the burn
    // wait is therefore already spent when the bread is checked as done.
    Steps(3.9f);
    EXPECT_EQ(bread->matureType, MatureType::Production);
    EXPECT_NEAR(bread->imgTime->FillAmount(), 3.9f / 4, 0.02f);
    Steps(0.2f);
    EXPECT_EQ(bread->matureType, MatureType::Mature);
    EXPECT_EQ(Clip(Pot(1)), "kao2");
    EXPECT_TRUE(bread->groupList.empty()) << "a bread that can burn waits on its pot";

    // Burn time 10 s: the reminder starts on the first step past 70 %, once.
    Steps(6.9f);
    // About 7.0 s into the burn wait (0.1 + 6.9), which is at the 70 % mark of 10 s but not past
    // it; the next 0.2 s go past. The 2.7 s after that reach about 9.9 s, and the last 0.3 s end
    // the wait.
    EXPECT_FALSE(bread->burnUpRemind);
    Steps(0.2f);
    EXPECT_TRUE(bread->burnUpRemind);
    EXPECT_EQ(bread->imgTimeBack->SpriteName(), "shop1kit/BurningTimer");
    Steps(2.7f);
    EXPECT_EQ(bread->matureType, MatureType::Mature);
    Steps(0.3f);
    EXPECT_EQ(bread->matureType, MatureType::Pasty);
    EXPECT_EQ(Clip(Pot(1)), "kao3");
    // Two more seconds on a burnt bread must add no second report. FoodBurnt stores the name of
    // the node it is given, so the single entry names the pot and not the plate.
    Steps(2);
    EXPECT_EQ(level->burntAt, std::vector<std::string>{"Pot1"});
}

TEST_F(MachinesTest, NothingCooksWhilePausedOrSettled) {
    StartKitchen();
    Group().OnClick();
    BaseFoodPlate* bread = PlateOn("Roaster/BigEggBread/Pot1");
    // Sets the flag that IsPaused returns and does not raise the pause event, so cooking has to
    // stop by asking the level. Five seconds would otherwise be enough for the 4 s bread.
    level->paused = true;
    Steps(5);
    EXPECT_EQ(bread->matureType, MatureType::Production);
    level->paused = false;
    level->settled = true;
    Steps(5);
    EXPECT_EQ(bread->matureType, MatureType::Production);
    Group().OnClick();
    EXPECT_EQ(PlateOn("Roaster/BigEggBread/Pot2"), nullptr) << "no new bread once the level is settled";
}

TEST_F(MachinesTest, TheFastCookerFinishesOnTheNextStepWithFullProgress) {
    StartKitchen();
    // Set before the tap, so the bread starts with a make time of 0. Progress must then read 1
    // although no time has passed, and the clip runs ahead of the state: it shows the done bread
    // while matureType waits for the next step.
    level->quickCooker = true;
    Group().OnClick();
    BaseFoodPlate* bread = PlateOn("Roaster/BigEggBread/Pot1");
    EXPECT_EQ(bread->makeTime, 0);
    EXPECT_EQ(bread->GetProductionProgress(), 1.0f);
    EXPECT_EQ(Clip(Pot(1)), "kao2") << "it shows done at once";
    EXPECT_EQ(bread->matureType, MatureType::Production);
    Steps(0.02f);
    EXPECT_EQ(bread->matureType, MatureType::Mature);
    EXPECT_EQ(bread->imgTime->FillAmount(), 1.0f);

    // A bread already roasting finishes at once when the booster comes.
    level->quickCooker = false;
    Group().OnClick();
    BaseFoodPlate* second = PlateOn("Roaster/BigEggBread/Pot2");
    Steps(1);
    level->quickCooker = true;
    Steps(0.02f);
    EXPECT_EQ(second->matureType, MatureType::Mature);
}

TEST_F(MachinesTest, TheThermostatCancelsARunningBurnTime) {
    StartKitchen();
    Group().OnClick();
    Group().OnClick();
    BaseFoodPlate* first = PlateOn("Roaster/BigEggBread/Pot1");
    BaseFoodPlate* second = PlateOn("Roaster/BigEggBread/Pot2");
    // Both breads are done at 4 s and are then about 8.1 s into the burn wait: past the warning at
    // 7 s, short of burning at 10 s.
    Steps(4.1f + 8);
    ASSERT_TRUE(first->burnUpRemind);
    level->thermostat = true;
    Steps(0.02f);
    EXPECT_EQ(first->burnUpSeconds, 0);
    EXPECT_FALSE(first->burnUpRemind) << "the warning stops with the burn time";
    level->thermostat = false;

    // The chef's anti-burn buff on one pot protects only the bread on that pot.
    Pot(2).isBuffThermostat = true;
    EXPECT_EQ(second->burnUpSeconds, 0) << "already cancelled by the booster";
    // Twice the burn time with the booster switched off again: a burn time once set to 0 is not
    // brought back, so neither bread burns.
    Steps(20);
    EXPECT_EQ(first->matureType, MatureType::Mature);
    EXPECT_EQ(second->matureType, MatureType::Mature);
    EXPECT_TRUE(level->burntAt.empty());
}

TEST_F(MachinesTest, ADoneBreadMovesToTheFirstFreeBreadBoxPlateAndStaysWhenTheBoxIsFull) {
    StartKitchen();  // bread box level 1: two plates
    EXPECT_TRUE(content->Find("BreadBox/Point2")->ActiveSelf());
    EXPECT_FALSE(content->Find("BreadBox/Point3")->ActiveSelf());
    for (int i = 0; i < 2; ++i)
        Group().OnClick();
    Steps(4.1f);

    Pot(1).OnClick();
    Steps(0.02f);
    EXPECT_EQ(PlateOn("Roaster/BigEggBread/Pot1"), nullptr);
    EXPECT_EQ(Clip(Pot(1)), "idle");
    BaseFoodPlate* onBox = PlateOn("BreadBox/Point1");
    ASSERT_NE(onBox, nullptr);
    ASSERT_EQ(onBox->groupList.size(), 1u);
    EXPECT_EQ(onBox->groupList[0]->group_id, 22);
    EXPECT_EQ(onBox->matureType, MatureType::None);

    // A roasting bread stays; a done one with the box full stays too and can still burn.
    Group().OnClick();
    Pot(1).OnClick();
    EXPECT_NE(PlateOn("Roaster/BigEggBread/Pot1"), nullptr);
    Pot(2).OnClick();
    Steps(0.02f);
    EXPECT_NE(PlateOn("BreadBox/Point2"), nullptr);
    Steps(4.1f);
    Pot(1).OnClick();
    Steps(0.02f);
    ASSERT_NE(PlateOn("Roaster/BigEggBread/Pot1"), nullptr);
    // With the 0.1 s left over from the roasting this makes more than 10 s, so the refused move
    // did not stop the burn wait.
    Steps(10);
    EXPECT_EQ(PlateOn("Roaster/BigEggBread/Pot1")->matureType, MatureType::Pasty);
}

TEST_F(MachinesTest, TheRoasterUsesOnlyItsUnlockedPots) {
    StartKitchen(1, 1);  // pots at level 1: two of four
    EXPECT_TRUE(content->Find("Roaster/BigEggBread/Pot2")->ActiveSelf());
    EXPECT_FALSE(content->Find("Roaster/BigEggBread/Pot3")->ActiveSelf());
    for (int i = 0; i < 3; ++i)
        Group().OnClick();
    EXPECT_NE(PlateOn("Roaster/BigEggBread/Pot2"), nullptr);
    EXPECT_EQ(PlateOn("Roaster/BigEggBread/Pot3"), nullptr);
    EXPECT_TRUE(Group().GetMachineToolsPointIsFull());
    EXPECT_EQ(Group().GetUnlockingPot().size(), 2u);
}

TEST_F(MachinesTest, APauseFreezesThePotsAndTheirAnimation) {
    StartKitchen();
    Group().OnClick();
    // Raises the event while the paused flag stays false, so this checks that the stations follow
    // the event itself and do not depend on the flag.
    level->pauseEvent.Invoke(true);
    EXPECT_EQ(Pot(1).currentSkeleton->TimeScale(), 0);
    EXPECT_EQ(Station("BubbleMachine/DrinksObj").currentSkeleton->TimeScale(), 0);
    level->pauseEvent.Invoke(false);
    EXPECT_EQ(Pot(1).currentSkeleton->TimeScale(), 1);
}

TEST_F(MachinesTest, ASecondChanceRestartsTheBurnWaitAndClearsBurntBread) {
    StartKitchen();
    Group().OnClick();
    Group().OnClick();
    Steps(4.1f + 8);
    BaseFoodPlate* waiting = PlateOn("Roaster/BigEggBread/Pot1");
    ASSERT_TRUE(waiting->burnUpRemind);
    // Called on the first bread only. It puts the timer back to 0, so 6.9 s stay under the 7 s
    // mark and 7.1 s pass it, while the second bread runs on from about 8.1 s and burns on the
    // way.
    waiting->BurnReminderAnimStop();
    EXPECT_FALSE(waiting->burnUpRemind);
    EXPECT_EQ(waiting->timer, 0);
    Steps(6.9f);
    EXPECT_EQ(waiting->matureType, MatureType::Mature) << "a whole burn wait again";
    EXPECT_FALSE(waiting->burnUpRemind);
    Steps(0.2f);
    EXPECT_TRUE(waiting->burnUpRemind) << "and its warning again";

    BaseFoodPlate* burnt = PlateOn("Roaster/BigEggBread/Pot2");
    ASSERT_EQ(burnt->matureType, MatureType::Pasty);
    // The reset reaches the pot by the next step: the plate is gone, the idle clip is back and the
    // pot is open again.
    burnt->ResetFoodPlate();
    Steps(0.02f);
    EXPECT_EQ(PlateOn("Roaster/BigEggBread/Pot2"), nullptr);
    EXPECT_EQ(Clip(Pot(2)), "idle");
    Group().OnClick();
    EXPECT_NE(PlateOn("Roaster/BigEggBread/Pot2"), nullptr) << "the pot takes the next bread";
}

}  // namespace
