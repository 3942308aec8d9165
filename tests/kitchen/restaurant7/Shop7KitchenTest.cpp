// Restaurant 7's kitchen on its shipped layout, templates and tables, with a stand-in level: the oven's own clock,
// its burning and throwing away, the slicer and the lemon station, pans moving their item onto new plates, the
// crocks' toppings, and the driver's answers about the kitchen (containers, food a second chance clears, covers).
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "foundation/services/PoolManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "restaurants/Shop7/Shop7Kitchen.h"
#include "restaurants/Shop7/Shop7Manager.h"
#include "tests/kitchen/machines/MachinesFixture.h"

using namespace ladle;
using machinestest::StandInLevel;

namespace {

class Shop7KitchenTest : public machinestest::RestaurantKitchenTest {
protected:
    /// Without `withPlates` the pool has no plates for the counters.
    explicit Shop7KitchenTest(bool withPlates = true)
        : RestaurantKitchenTest(7, Pooled(withPlates), {shop7::Snail, shop7::Toast, shop7::Beef}) {}
    // Runs in the argument list of the base constructor, before this object's own part exists, so
    // it is static and gets the flag as a parameter.
    static std::vector<std::string> Pooled(bool withPlates) {
        std::vector<std::string> keys{shop7::DrinkPlate, shop7::SnailPlate, shop7::BeefPlate};
        if (withPlates) keys.push_back(shop7::Plate);
        return keys;
    }
    /// Every machine at `machines`, every item at level 1.
    void StartKitchen(int machines = 1) {
        // The two pan groups are controllers; their single pans are reached later through Station,
        // by paths such as "Beef/Point1".
        for (const char* group : {"Snail/SnailObj", "Beef/BeefObj"})
            content->Find(group)->Get<Shop7MachineController>()->Init(machines, 1);
        for (const char* station : {"Drinks/DrinksObj", "Egg", "Butter", "Coriander", "Snail_Compose", "Beef_Compose",
                                    "Oven_Compose", "Lemon_Compose", "Oven/OvenMachine", "Lemon/LemonMachine"})
            Station(station).Init(machines, 1);
    }
    // The path must name a node that carries the component, since the result is dereferenced
    // without a check.
    Shop7MachineTools& Station(const std::string& path) const { return *content->Find(path)->Get<Shop7MachineTools>(); }
    Shop7MachineTools& Oven() const { return Station("Oven/OvenMachine"); }
    Shop7MachineTools& Slicer() const { return Station("Lemon/LemonMachine"); }
    Shop7MachineController& Group(const char* path) const {
        return *content->Find(path)->Get<Shop7MachineController>();
    }
    // OnClick is called directly and bypasses the event system, so the selected node is set by
    // hand first. No time passes between the two clicks, which is what makes them a double tap.
    void DoubleTap(Shop7MachineTools& station) {
        app_.Events().SetSelected(&station.GetNode());
        station.OnClick();
        station.OnClick();
    }
    /// A steak done in the first pan of the range (level 1: 8 s) and moved onto the steak counter.
    void SteakOnCounter() {
        Group("Beef/BeefObj").OnClick();
        Steps(8.1f);
        // A failed ASSERT returns from this helper and not from the calling test, which would then
        // go on with the steak still in its pan.
        ASSERT_EQ(PlateOn("Beef/Point1")->matureType, MatureType::Mature);
        Station("Beef/Point1").OnClick();
        Steps(0.02f);
    }
};

TEST_F(Shop7KitchenTest, TheOvenBakesOnItsOwnClockLaysItsBatchOnItsBoardsAndBurnsWhenLeft) {
    StartKitchen();  // level 1: 8 s a batch, one board
    Shop7MachineTools& oven = Oven();
    EXPECT_FALSE(content->Find("Oven_Compose/Point3")->ActiveSelf()) << "the third board comes with an upgrade";
    oven.OnClick();
    EXPECT_EQ(oven.matureType, MatureType::Production);
    // The burn wait is already loaded when baking starts, not when the batch is done.
    EXPECT_EQ(oven.burnUpSeconds, level->burnTime);
    // The bake is split around a pause: 4 s before it and 4.1 s after it make 8.1 s of running
    // time, just past the 8 s batch. If the 5 paused seconds counted too, 4 + 5 = 9 s would finish
    // the toast early and the check after the pause would fail.
    Steps(4);
    oven.OnClick();
    level->paused = true;
    Steps(5);
    EXPECT_EQ(oven.matureType, MatureType::Production) << "a tap while it bakes, and a pause, change nothing";
    level->paused = false;
    level->settled = true;
    Steps(4.1f);
    EXPECT_EQ(oven.matureType, MatureType::Mature) << "the end of the level does not stop it";
    EXPECT_TRUE(oven.imgTimeBack->GetNode().ActiveSelf()) << "the burn wait shows";
    level->settled = false;

    // One tap on the finished oven both lays the toast on its board and sets the oven idle, with
    // no further step needed.
    oven.OnClick();
    EXPECT_EQ(oven.matureType, MatureType::None);
    EXPECT_EQ(Groups(PlateOn("Oven_Compose/Point1")), std::set<int>{shop7::Toast});
    EXPECT_EQ(PlateOn("Oven_Compose/Point2"), nullptr) << "a level-1 oven bakes one toast";

    // Left done, the next batch burns; a double tap bins it at half the toast's price, with no plate made.
    oven.OnClick();
    // 8 s of baking and the whole burn wait, with 0.1 s to spare.
    Steps(8.1f + level->burnTime);
    EXPECT_EQ(oven.matureType, MatureType::Pasty);
    EXPECT_EQ(level->burntAt, std::vector<std::string>{"OvenMachine"});
    oven.OnClick();
    EXPECT_EQ(oven.matureType, MatureType::Pasty) << "one tap does not throw it away";
    DoubleTap(oven);
    EXPECT_EQ(oven.matureType, MatureType::None);
    // Comparing the whole list also shows that the finished batch and the single tap cost nothing:
    // the one entry is 12 / 2 = 6.
    EXPECT_EQ(level->costs, std::vector<int>{12 / 2});
    // A free board has 2 children and the toast from the first batch is the third. A plate made
    // while binning would raise the count or fill another place.
    EXPECT_EQ(content->Find("Oven_Compose/Point1")->ChildCount(), 3);

    // The thermostat saves a batch that is already waiting; a second chance resets a burnt oven.
    oven.OnClick();
    Steps(8.1f);
    // Switched on when the batch has been waiting for about 0.1 s, so this tests a burn wait
    // already under way. The wait then drops to 0 and the toast stays done although more than the
    // full burn time passes.
    level->thermostat = true;
    Steps(level->burnTime + 1);
    EXPECT_EQ(oven.matureType, MatureType::Mature);
    EXPECT_EQ(oven.burnUpSeconds, 0);
    // The burnt state is set by hand to spare another bake and burn; the reset has to work from
    // the state alone.
    oven.matureType = MatureType::Pasty;
    oven.ResetFoodPlate();
    EXPECT_EQ(oven.matureType, MatureType::None);
}

TEST_F(Shop7KitchenTest, ThePansPutTheirItemOnANewPlateAndTheCrocksAndTheLemonFollowTheirDish) {
    StartKitchen();
    SteakOnCounter();
    EXPECT_EQ(PlateOn("Beef/Point1"), nullptr) << "the pan is free again";
    EXPECT_EQ(Groups(PlateOn("Beef_Compose/Point1")), std::set<int>{shop7::Beef});

    Station("Butter").OnClick();
    EXPECT_EQ(Groups(PlateOn("Beef_Compose/Point1")), std::set<int>{shop7::Beef}) << "butter is for snails";
    Station("Coriander").OnClick();
    EXPECT_EQ(Groups(PlateOn("Beef_Compose/Point1")), (std::set<int>{shop7::Beef, shop7::Herbs}));

    // The slicer cuts a slice onto its table; the lemon station lays it on the steak and the table is empty again.
    Shop7MachineTools& station = Station("Lemon_Compose");
    // Tapped while the table is empty, so the steak must stay as it was.
    station.OnClick();
    EXPECT_EQ(Groups(PlateOn("Beef_Compose/Point1")).count(shop7::LemonStation), 0u) << "no slice is cut yet";
    Slicer().OnClick();
    Steps(4.1f);
    // Unlike the oven, the slicer does not wait in a done state for a second tap: the slice is
    // already on the table.
    EXPECT_EQ(Slicer().matureType, MatureType::None) << "the slicer is idle again at once";
    ASSERT_NE(PlateOn("Lemon_Compose/Table/Point1"), nullptr);
    EXPECT_FALSE(PlateOn("Lemon_Compose/Table/Point1")->Find("Prop")->ActiveSelf());
    // This tap goes through the button on the table, so its link to the lemon station is tested as
    // well as the station's own OnClick.
    content->Find("Lemon_Compose/Table")->Get<engine::Button>()->onClick.Invoke();
    Steps(0.02f);
    EXPECT_EQ(Groups(PlateOn("Beef_Compose/Point1")), (std::set<int>{shop7::Beef, shop7::Herbs, shop7::LemonStation}));
    EXPECT_EQ(PlateOn("Lemon_Compose/Table/Point1"), nullptr);

    // A snail dish with the counter full stays in its pan and can burn; a double tap bins it.
    Group("Snail/SnailObj").OnClick();
    // Three rounds in the same pan: the first two dishes fill the two open counter places and the
    // third finds none. The pan takes the next snail straight after its dish is moved, with no
    // step between.
    Steps(7.1f);
    Station("Snail/Point1").OnClick();
    Group("Snail/SnailObj").OnClick();
    Steps(7.1f);
    Station("Snail/Point1").OnClick();
    Group("Snail/SnailObj").OnClick();
    Steps(7.1f);
    Station("Snail/Point1").OnClick();
    ASSERT_NE(PlateOn("Snail/Point1"), nullptr) << "both open snail places hold a plate";
    // The third dish has been done for about 0.1 s, so one full burn time takes it past the limit.
    Steps(level->burnTime);
    EXPECT_EQ(PlateOn("Snail/Point1")->matureType, MatureType::Pasty);
    DoubleTap(Station("Snail/Point1"));
    Steps(0.02f);
    EXPECT_EQ(PlateOn("Snail/Point1"), nullptr);
}

class Shop7NoPlatesTest : public Shop7KitchenTest {
protected:
    // With false, shop7::Plate is missing from the pooled keys while the templates for drinks,
    // snails and steaks stay, so cooking works and just the move to the counter fails.
    Shop7NoPlatesTest() : Shop7KitchenTest(false) {}
};

TEST_F(Shop7NoPlatesTest, ADonePanItemStaysWhenThePoolHasNoPlateForIt) {
    StartKitchen();
    Group("Beef/BeefObj").OnClick();
    Steps(8.1f);
    Station("Beef/Point1").OnClick();
    Steps(0.02f);
    ASSERT_NE(PlateOn("Beef/Point1"), nullptr);
    // A failed move must not lose the item: it remains in its pan, still done.
    EXPECT_EQ(PlateOn("Beef/Point1")->matureType, MatureType::Mature);
    EXPECT_EQ(PlateOn("Beef_Compose/Point1"), nullptr);
    EXPECT_FALSE(log_.Take().empty()) << "the missing plate is reported";
}

TEST_F(Shop7KitchenTest, LockedPansShowTheirCoversAndTakeNoTaps) {
    // Machine level 2 opens the first two pans of a row and leaves the third locked.
    StartKitchen(2);
    for (const char* row : {"Snail", "Beef"}) {
        SCOPED_TRACE(row);
        EXPECT_TRUE(content->Find(fmt::format("{}/Point2", row))->Get<engine::Button>()->Interactable());
        EXPECT_FALSE(content->Find(fmt::format("{}/Point3", row))->Get<engine::Button>()->Interactable());
    }
    EXPECT_EQ(content->Find("Beef/Point3/Tool")->Get<engine::Image>()->SpriteName(), "shop7kit/Shop7_bingguogaiM_0");
    // A snail grill not yet bought stays in view with its pans covered; a range not yet bought is hidden.
    Group("Snail/SnailObj").Init(0, 0);
    Group("Beef/BeefObj").Init(0, 0);
    EXPECT_TRUE(content->Find("Snail")->ActiveSelf());
    EXPECT_FALSE(content->Find("Snail/SnailObj")->ActiveSelf());
    EXPECT_EQ(content->Find("Snail/Point1/Ovenware")->Get<engine::Image>()->SpriteName(),
              "shop7kit/Shop7_kaowoniu_Close");
    EXPECT_FALSE(content->Find("Beef")->ActiveSelf());
}

class Shop7ManagerTest : public Shop7KitchenTest {
protected:
    // Binding waits for the base constructor, which has set up the content by then.
    Shop7ManagerTest() { driver = BindDriver<Shop7Manager>(); }
    Shop7Manager* driver = nullptr;
};

TEST_F(Shop7ManagerTest, ASkillsDishGoesToAFreePlaceOfItsCounterAndASliceOrADrinkToNone) {
    StartKitchen();
    struct Case {
        int dish;
        const char* where;  // "" none
    };
    for (const Case& c : {Case{795, "Snail_Compose/Point1"}, Case{807, "Beef_Compose/Point1"},
                          Case{800, "Oven_Compose/Point1"}, Case{805, ""}, Case{793, ""}}) {
        SCOPED_TRACE(c.dish);
        // Cleared before each question so that an earlier answer can't pass for a new one: the
        // slice, 805, comes right after the toast, 800, whose place would otherwise still be
        // there.
        driver->foodBuffContainer = nullptr;
        driver->GetFoodContainer(Dish(c.dish));
        // An empty `where` begins with the terminating zero, so the expected container is null.
        EXPECT_EQ(driver->foodBuffContainer.Get(), *c.where ? content->Find(c.where) : nullptr);
    }
    // Asking about 807 above reserved nothing, so this steak still lands on Point1 and the next
    // question gets Point2.
    SteakOnCounter();
    driver->GetFoodContainer(Dish(803));
    EXPECT_EQ(driver->foodBuffContainer.Get(), content->Find("Beef_Compose/Point2")) << "the next free place";

    driver->GetAllFoodDatas();
    // The soda is there without a tap on the fountain in this test.
    EXPECT_EQ(driver->allFoodDatas.size(), 2u) << "the soda and the steak";
}

TEST_F(Shop7ManagerTest, ASecondChanceReachesThePansTheOvenAndTheSlicer) {
    StartKitchen();
    Group("Snail/SnailObj").OnClick();
    Oven().OnClick();
    driver->GetFoodMatureDatas();
    // The snail counts as food while it is still cooking. The toast in the oven is not in this
    // list; its machine is reported below instead.
    EXPECT_EQ(driver->allFoodDatas.size(), 1u);
    ASSERT_EQ(driver->allMachineTools.size(), 2u);
    EXPECT_EQ(driver->allMachineTools[0].Get(), &Oven());
    // The slicer is listed although it is idle, and after the oven; the checks rely on that order.
    EXPECT_EQ(driver->allMachineTools[1].Get(), &Slicer());

    driver->CheckImmediateCompletion();
    EXPECT_TRUE(driver->isCheckImmediateCompletion);
}

TEST_F(Shop7ManagerTest, DoubleScoreMarksLandOnTheirCounters) {
    // Machine level 3 opens all three places of each counter, giving nine marks in total.
    StartKitchen(3);
    driver->PropDoubleIntegral(true);
    Steps(0.5f);  // the marks have dropped onto their places
    for (const char* counter : {"Snail_Compose", "Beef_Compose", "Oven_Compose"})
        for (int n = 1; n <= 3; ++n) {
            const std::string place = fmt::format("{}/Point{}/Prop", counter, n);
            SCOPED_TRACE(place);
            engine::Node* prop = content->Find(place);
            ASSERT_NE(prop, nullptr);
            ASSERT_EQ(prop->ChildCount(), 1);
            const engine::vec3 mark = prop->Child(0).Position();
            // World coordinates, like the mark's position. For a board at y 100 and 200 high, the
            // mark must lie between 160 and 240.
            const engine::Rect board = content->Find(counter)->WorldRect();
            EXPECT_GT(mark.x, board.x);
            EXPECT_LT(mark.x, board.x + board.w);
            // Its centre lies in the middle band of the counter, not up at its back edge.
            EXPECT_GT(mark.y, board.y + board.h * 0.3f);
            EXPECT_LT(mark.y, board.y + board.h * 0.7f);
        }
}

TEST_F(Shop7ManagerTest, CoversGoOnThePansAndTheOvenOnce) {
    StartKitchen(2);
    EXPECT_EQ(driver->GetSkinNameByMachineTools(&Station("Snail/Point1")), "dianpu7_kaolu");
    EXPECT_EQ(driver->GetSkinNameByMachineTools(&Station("Beef/Point2")), "dianpu7_lengdong");
    EXPECT_EQ(driver->GetSkinNameByMachineTools(&Oven()), "dianpu7_kaoxiang");
    EXPECT_EQ(driver->GetSkinNameByMachineTools(&Station("Beef/Point3")), "") << "a locked pan is no candidate";

    driver->PropThermostat(true);
    // The repeated call must find the covers already in place; a second set would make the child
    // counts below 2.
    driver->PropThermostat(true);
    for (const char* path : {"Snail/Point1/Prop", "Snail/Point2/Prop", "Beef/Point1/Prop", "Oven/OvenMachine/Prop"})
        EXPECT_EQ(content->Find(path)->ChildCount(), 1) << path;
    EXPECT_EQ(content->Find("Snail/Point3/Prop")->ChildCount(), 0);

    // Marks the open pans of both groups as covered, which leaves the oven as the last candidate.
    for (BaseMachineController* group : {driver->machineController1.Get(), driver->machineController2.Get()})
        for (const auto& pot : group->GetUnlockingPot())
            pot->isBuffThermostat = true;
    driver->CheckThermostat();
    EXPECT_TRUE(driver->isCheckThermostat) << "the oven is still free";
    Oven().isBuffThermostat = true;
    // With the oven marked too, nothing is left to cover and the answer turns false.
    driver->CheckThermostat();
    EXPECT_FALSE(driver->isCheckThermostat);
}

}  // namespace
