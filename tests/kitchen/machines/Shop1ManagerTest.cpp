// Restaurant 1's level driver: which machines it binds, and its answers about the kitchen (servable plates, a
// free place for a dish made by a skill, the plates a second chance clears, what instant cooking can finish).
#include "restaurants/Shop1Manager.h"

#include "kitchen/BaseMachineController.h"
#include "tests/kitchen/machines/MachinesFixture.h"

using namespace ladle;
using machinestest::MachinesTest;

namespace {

// Builds on the kitchen of the machine tests and hangs a real driver beside it. The tests act on
// the machines through the base fixture, then call the driver's queries by hand and read the
// answers from its fields.
class Shop1ManagerTest : public MachinesTest {
protected:
    Shop1ManagerTest() {
        // The driver stays on an idle node: its level set-up is not what these tests are about. It binds the
        // kitchen under it, which then goes back into play.
        engine::Node& node = app_.Scenes().Current().CreateRoot("Driver");
        // Goes inactive before the component is added, so the driver never sits on an active node.
        node.SetActive(false);
        driver = &node.Add<Shop1Manager>();
        content->SetParent(&node);
        driver->InitMachineTools();
        content->SetParent(&level->GetNode());
        // Only point2 is created; the missing point1 is what gives GetAutomaticPoints an empty
        // first entry below.
        node.AddChild("Automatic").AddChild("point2");
    }
    // Looks a dish up by id in the level's list and returns null when no row has it.
    const FoodData* Dish(int id) const {
        for (const FoodData* dish : level->foods)
            if (dish->id == id) return dish;
        return nullptr;
    }

    Shop1Manager* driver = nullptr;
};

TEST_F(Shop1ManagerTest, ItBindsTheCafesMachines) {
    EXPECT_EQ(driver->machineController1.Get(), &Group());
    // Slots with no machine in this kitchen stay null, so code that walks the slots has to expect
    // gaps.
    EXPECT_EQ(driver->machineController2.Get(), nullptr);
    EXPECT_EQ(driver->machineTools1.Get(), &Station("BubbleMachine/DrinksObj"));
    EXPECT_EQ(driver->machineTools2.Get(), &Station("Strawberry"));
    EXPECT_EQ(driver->machineTools5.Get(), &Station("Chocolates"));
    EXPECT_EQ(driver->machineTools6.Get(), &Station("BreadBox"));
    EXPECT_EQ(driver->machineTools7.Get(), nullptr);
    EXPECT_EQ(driver->machineTools9.Get(), nullptr);

    // Called twice on purpose: a list that was appended to would hold four entries instead of two.
    driver->GetAutomaticPoints();
    driver->GetAutomaticPoints();
    ASSERT_EQ(driver->automaticPoints.size(), 2u) << "rebuilt, not doubled";
    EXPECT_EQ(driver->automaticPoints[0].Get(), nullptr) << "a missing point stays in its place";
    EXPECT_NE(driver->automaticPoints[1].Get(), nullptr);
}

TEST_F(Shop1ManagerTest, ServablePlatesAreTheDrinksAndTheBreadBoxNotThePots) {
    StartKitchen(2);
    Group().OnClick();
    Group().OnClick();
    // Bread takes 4 s and burns 10 s later, so 4.1 s leaves both breads done and unburnt. The tap
    // on Pot1 then sends its bread to the bread box, while Pot2 keeps its own.
    Steps(4.1f);
    Pot(1).OnClick();
    Steps(0.02f);
    driver->GetAllFoodDatas();
    std::vector<std::string> where;
    for (const auto& plate : driver->allFoodDatas)
        where.push_back(plate->GetNode().Parent()->Name());
    // Only parent names are compared: the first two are drink places, the last is the bread box's
    // own Point1. The bread on Pot2 is not listed.
    EXPECT_EQ(where, (std::vector<std::string>{"Point1", "Point2", "Point1"}));

    // Refills the same allFoodDatas list, so the three servable plates must be gone from it,
    // leaving only the bread on Pot2.
    driver->GetFoodMatureDatas();
    ASSERT_EQ(driver->allFoodDatas.size(), 1u) << "a second chance clears the pots only";
    EXPECT_EQ(driver->allFoodDatas[0]->GetNode().Parent()->Name(), "Pot2");
    EXPECT_TRUE(driver->allMachineTools.empty());
}

TEST_F(Shop1ManagerTest, ASkillsDishGetsTheFirstFreeBreadBoxPlateButADrinkNone) {
    StartKitchen();
    driver->GetFoodContainer(Dish(1));
    ASSERT_NE(driver->foodBuffContainer.Get(), nullptr);
    EXPECT_EQ(driver->foodBuffContainer->Name(), "Point1");

    // Emptied by hand first, so this check shows that a drink sets no place.
    driver->foodBuffContainer = nullptr;
    driver->GetFoodContainer(Dish(21));
    EXPECT_EQ(driver->foodBuffContainer.Get(), nullptr);

    for (int i = 0; i < 2; ++i)
        Group().OnClick();
    Steps(4.1f);
    Pot(1).OnClick();
    Pot(2).OnClick();
    Steps(0.02f);
    // Starts from a real node this time, so the null afterwards proves that the call itself drops
    // an old answer when no plate is free.
    driver->foodBuffContainer = content->Find("BreadBox");
    driver->GetFoodContainer(Dish(2));
    EXPECT_EQ(driver->foodBuffContainer.Get(), nullptr) << "both shown plates hold bread";
}

TEST_F(Shop1ManagerTest, InstantCookingGoesFromTheRoasterToTheDrinks) {
    StartKitchen(3);
    driver->CheckImmediateCompletion();
    EXPECT_TRUE(driver->isCheckImmediateCompletion) << "three drinks pouring";
    Steps(2.1f);
    driver->CheckImmediateCompletion();
    EXPECT_FALSE(driver->isCheckImmediateCompletion);

    Group().OnClick();
    // Empties the three drink places so that CreateFood has something to refill; the bread put on
    // just before is still roasting.
    for (int i = 0; i < 3; ++i)
        content->Find("BubbleMachine/EventClick/Point" + std::to_string(i + 1))->Child(0).Destroy();
    Steps(0.02f);
    driver->CreateFood();
    EXPECT_EQ(Station("BubbleMachine/DrinksObj").CookingPlates().size(), 3u) << "the drinks are refilled";
    driver->CheckImmediateCompletion();
    EXPECT_TRUE(driver->isCheckImmediateCompletion);
    // The budget of two is spent in order: one on the bread, the other on a drink. That leaves 3 -
    // 1 = 2 drinks pouring below, and the bread is done after about 1.1 s, far less than its own 4
    // s.
    driver->BuffImmediateCompletion("Skill4", 2);
    EXPECT_EQ(level->figures, 2) << "the bread, then one drink";
    Steps(1.1f);
    EXPECT_EQ(PlateOn("Roaster/BigEggBread/Pot1")->matureType, MatureType::Mature);
    EXPECT_EQ(Station("BubbleMachine/DrinksObj").CookingPlates().size(), 2u);

    // The flag stays false although all three drink places are taken, because the roaster still
    // has a free pot; the next tap fills that pot and turns it true.
    driver->GetMachineToolsPointIsFull();
    EXPECT_FALSE(driver->MachineToolsPointIsFull);
    Group().OnClick();
    driver->GetMachineToolsPointIsFull();
    EXPECT_TRUE(driver->MachineToolsPointIsFull);
}

}  // namespace
