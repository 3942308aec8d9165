// Restaurant 4's oven on its shipped layout and tables, with a stand-in level: a tutorial step's own cooking
// time, and a batch started during a tutorial that gets no burn time at the tap but burns once it is baked.
#include "foundation/services/PoolManager.h"
#include "foundation/startup/GameManager.h"
#include "restaurants/Shop4/Shop4Kitchen.h"
#include "tests/kitchen/machines/MachinesFixture.h"

using namespace ladle;

namespace {

class Shop4OvenTest : public machinestest::RestaurantKitchenTest {
protected:
    Shop4OvenTest() : RestaurantKitchenTest(4, {shop4::PotPlate, shop4::OvenPlate}) {
        GameManager::Instance().gameBurnUpDur = 6;
        Oven().Init(1, 1);
    }
    Shop4MachineTools& Oven() const { return *content->Find("Oven/OvenMachine")->Get<Shop4MachineTools>(); }
};

TEST_F(Shop4OvenTest, ATutorialStepBakesInItsOwnTimeAndTheBatchStillBurns) {
    Shop4MachineTools& oven = Oven();
    ASSERT_GT(oven.makeTimeMax, 2) << "the oven's own time must be longer than the step's";
    level->tutorial = true;
    level->tutorialCookingTime = 2;
    oven.OnClick();
    EXPECT_FLOAT_EQ(oven.makeTime, 2);
    EXPECT_FLOAT_EQ(oven.burnUpSeconds, 0) << "no burn time at the tap during a tutorial";
    Steps(2.1f);
    EXPECT_EQ(oven.matureType, MatureType::Mature);
    EXPECT_FLOAT_EQ(oven.burnUpSeconds, 6) << "the baked batch gets the level's burn time";
    Steps(6.1f);
    EXPECT_EQ(oven.matureType, MatureType::Pasty);
}

TEST_F(Shop4OvenTest, OutsideATutorialTheOvenBakesInItsOwnTimeAndTheBatchBurns) {
    Shop4MachineTools& oven = Oven();
    level->tutorialCookingTime = 2;  // no step is shown, so it is not read
    oven.OnClick();
    EXPECT_FLOAT_EQ(oven.makeTime, oven.makeTimeMax);
    Steps(oven.makeTimeMax + 0.1f);
    EXPECT_EQ(oven.matureType, MatureType::Mature);
    Steps(6.1f);
    EXPECT_EQ(oven.matureType, MatureType::Pasty);
}

}  // namespace
