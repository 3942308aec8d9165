// Restaurant 3's kitchen on its shipped layout, templates and tables, with a stand-in level: the fryer's batch,
// burn and bin, the oyster oven, spots moving their item onto a new board or tray, crocks, the roller's lock,
// and the driver's answers about the kitchen (containers, servable plates, covers, instant cooking).
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "foundation/services/PoolManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "restaurants/Shop3/Shop3Kitchen.h"
#include "restaurants/Shop3/Shop3Manager.h"
#include "tests/kitchen/machines/MachinesFixture.h"

using namespace ladle;
using machinestest::StandInLevel;

namespace {

class Shop3KitchenTest : public machinestest::RestaurantKitchenTest {
protected:
    Shop3KitchenTest()
        : RestaurantKitchenTest(3, {shop3::PotPlate, shop3::DrinkPlate, shop3::MachinePlate, shop3::ComposePlate},
                                {shop3::Skewer, shop3::Sausage, shop3::Fries}) {}
    /// Every machine at `machines`; the roller's item at `sausage` (0 keeps it locked).
    void StartKitchen(int machines = 1, int sausage = 1) {
        Group("Barbecue/BarbecueObj").Init(machines, 1);
        // A locked roller needs both values at zero: StartKitchen(1, 0) calls Init(0, 0), while
        // StartKitchen(3) calls Init(3, 1).
        Group("Sausage/SausageObj").Init(sausage > 0 ? machines : 0, sausage);
        for (const char* station : {"Drinks/DrinksObj", "BarbecueCompose", "SausageCompose", "Onion", "Rosemary",
                                    "Pepper", "MeatPaste", "FrenchFries/FrenchFriesMachine", "Oysters/OystersMachine"})
            Station(station).Init(machines, 1);
    }
    Shop3MachineTools& Station(const std::string& path) const { return *content->Find(path)->Get<Shop3MachineTools>(); }
    Shop3MachineController& Group(const std::string& path) const {
        return *content->Find(path)->Get<Shop3MachineController>();
    }
    Shop3MachineTools& Fryer() const { return Station("FrenchFries/FrenchFriesMachine"); }
};

// Takes the fryer through its states three times: fried and served, burnt and binned, burnt and
// reset. Each round ends at None, from which the next tap starts a new batch.
TEST_F(Shop3KitchenTest, TheFryerFriesOnATapBurnsWhenLeftAndIsEmptiedByADoubleTap) {
    StartKitchen();  // one cone, 6 s a batch, 10 s to burn
    Shop3MachineTools& fryer = Fryer();
    fryer.OnClick();
    ASSERT_EQ(fryer.matureType, MatureType::Production);
    EXPECT_FLOAT_EQ(fryer.burnUpSeconds, 10);
    // The 7 s under pause are longer than the 6 s batch, so a clock that ignored the pause would
    // have finished it.
    level->paused = true;
    Steps(7);
    EXPECT_EQ(fryer.matureType, MatureType::Production) << "a pause holds the batch";
    level->paused = false;
    Steps(6.1f);
    ASSERT_EQ(fryer.matureType, MatureType::Mature);
    EXPECT_EQ(PlateOn("FrenchFries/Point1"), nullptr) << "the fries wait in the basket for a tap";
    // On a done fryer the tap serves the fries and goes back to None; it does not start the next
    // batch by itself.
    fryer.OnClick();
    EXPECT_EQ(fryer.matureType, MatureType::None);
    EXPECT_EQ(Groups(PlateOn("FrenchFries/Point1")), std::set<int>{shop3::Fries});
    EXPECT_EQ(PlateOn("FrenchFries/Point2"), nullptr) << "the second cone opens with an upgrade";

    // Left in the basket, the batch burns once; a single tap does nothing, a double tap bins it.
    fryer.OnClick();
    // 16.2 s cover the 6 s of frying and the 10 s until the fries burn. The cone is still full
    // from the first round, which does not keep the fryer from starting.
    Steps(6.1f + 10.1f);
    ASSERT_EQ(fryer.matureType, MatureType::Pasty);
    EXPECT_EQ(level->burntAt.size(), 1u);
    // Direct calls to OnClick bypass the event system, so the fryer is selected by hand before the
    // two taps that are to count as a double tap.
    app_.Events().SetSelected(&fryer.GetNode());
    fryer.OnClick();
    EXPECT_EQ(fryer.matureType, MatureType::Pasty);
    fryer.OnClick();
    EXPECT_EQ(fryer.matureType, MatureType::None);
    // One charge for the whole double tap; the first tap, which left the batch in place, cost
    // nothing.
    ASSERT_EQ(level->costs.size(), 1u);

    // A second chance puts a burnt fryer back to idle.
    fryer.OnClick();
    Steps(6.1f + 10.1f);
    ASSERT_EQ(fryer.matureType, MatureType::Pasty);
    fryer.ResetFoodPlate();
    EXPECT_EQ(fryer.matureType, MatureType::None);
}

TEST_F(Shop3KitchenTest, AThermostatStopsTheFryersBurnAndTheFastCookerFinishesAtOnce) {
    StartKitchen();
    Shop3MachineTools& fryer = Fryer();
    level->thermostat = true;
    fryer.OnClick();
    EXPECT_FLOAT_EQ(fryer.burnUpSeconds, 0) << "on at the tap: no burn time";
    // Switched off right after the tap to show that the burn time was settled when the batch
    // began. The 21.1 s that follow would have burnt an ordinary batch at 16 s.
    level->thermostat = false;
    Steps(6.1f + 15);
    EXPECT_EQ(fryer.matureType, MatureType::Mature);
    // Serves the held batch so that the fryer is idle again; the next tap then starts one with the
    // level's thermostat off.
    fryer.OnClick();

    fryer.OnClick();
    // Leaves the batch done for 2.1 s of its 10 s burn wait, so the chef's thermostat has to stop
    // a countdown that is already running.
    Steps(6.1f + 2);
    fryer.isBuffThermostat = true;  // a chef's thermostat lands during the burn wait
    Steps(0.04f);
    EXPECT_FLOAT_EQ(fryer.burnUpSeconds, 0);
    // Without the hold the wait would have reached 2.1 + 0.04 + 15 = 17.14 s, well over the 10 s.
    Steps(15);
    EXPECT_EQ(fryer.matureType, MatureType::Mature);

    level->quickCooker = true;
    Shop3MachineTools& oven = Station("Oysters/OystersMachine");
    oven.OnClick();
    Steps(0.04f);
    EXPECT_EQ(oven.matureType, MatureType::Mature);
    EXPECT_EQ(Groups(PlateOn("Oysters/Point1")), std::set<int>{shop3::Oysters});
}

TEST_F(Shop3KitchenTest, TheOvenBakesABatchThatNeverBurnsAndShowsItsTrayMeanwhile) {
    StartKitchen(3);  // three oyster places
    Shop3MachineTools& oven = Station("Oysters/OystersMachine");
    oven.OnClick();
    EXPECT_NE(content->Find("Oysters/OystersMachine/oystersObj"), nullptr);
    // Uses the oven's own baking time instead of a fixed number, so the test follows the table at
    // level 3.
    Steps(oven.makeTimeMax + 0.1f);
    EXPECT_EQ(oven.matureType, MatureType::Mature);
    // One more short step before looking for the tray, whose node is not expected to be gone at
    // the moment the oven turns Mature.
    Steps(0.02f);
    EXPECT_EQ(content->Find("Oysters/OystersMachine/oystersObj"), nullptr);
    for (int i = 1; i <= 3; ++i)
        EXPECT_NE(PlateOn(fmt::format("Oysters/Point{}", i)), nullptr) << i;
    Steps(30);
    EXPECT_EQ(oven.matureType, MatureType::Mature) << "a done oven waits, it never burns";
    // The three places still hold the first batch, so the oven starts again even with nowhere free
    // to put oysters.
    oven.OnClick();
    EXPECT_EQ(oven.matureType, MatureType::Production) << "a done oven bakes again";
}

TEST_F(Shop3KitchenTest, DoneSkewersGoOntoANewBoardAndCrocksTopTheirOwnRow) {
    StartKitchen(3);
    Shop3MachineTools& spot = Station("Barbecue/BarbecueObj/Point1");
    // The tap is on Point2 but the skewers appear on Point1: an empty spot passes the tap to its
    // group, which fills its own first free spot.
    Station("Barbecue/BarbecueObj/Point2").OnClick();  // an empty spot's tap starts the grill
    ASSERT_NE(PlateOn("Barbecue/BarbecueObj/Point1"), nullptr);
    spot.OnClick();
    EXPECT_EQ(PlateOn("BarbecueCompose/Point1"), nullptr) << "raw skewers stay on the grill";
    Steps(spot.gradeData->seconds + 0.1f);
    // No board was put out beforehand. The tap on a done skewer creates the plate on the compose
    // row and moves the item onto it.
    spot.OnClick();
    Steps(0.02f);
    EXPECT_EQ(PlateOn("Barbecue/BarbecueObj/Point1"), nullptr);
    EXPECT_EQ(Groups(PlateOn("BarbecueCompose/Point1")), std::set<int>{shop3::Skewer});

    // Pepper is tried while a skewer waits with room for toppings, so the refusal comes from the
    // kind of dish and not from a missing plate.
    Station("Pepper").OnClick();
    EXPECT_EQ(Groups(PlateOn("BarbecueCompose/Point1")), std::set<int>{shop3::Skewer}) << "pepper is for sausages";
    Station("Onion").OnClick();
    Station("Rosemary").OnClick();
    EXPECT_EQ(Groups(PlateOn("BarbecueCompose/Point1")), (std::set<int>{shop3::Skewer, shop3::Onion, shop3::Rosemary}));
}

TEST_F(Shop3KitchenTest, SetUpByLevelDrinksBoardsAndTheLockedRoller) {
    StartKitchen(1, 0);
    EXPECT_NE(PlateOn("Drinks/EventClick/Point1"), nullptr);
    EXPECT_EQ(PlateOn("Drinks/EventClick/Point2"), nullptr);
    EXPECT_TRUE(content->Find("BarbecueCompose/Point1")->ActiveSelf());
    EXPECT_FALSE(content->Find("BarbecueCompose/Point2")->ActiveSelf()) << "one board at level 1";
    // Locking hides the inner SausageObj and leaves its parent shown. The places below keep their
    // shutter image at full alpha and their buttons off.
    EXPECT_TRUE(content->Find("Sausage")->ActiveSelf()) << "a locked roller stays in view";
    EXPECT_FALSE(content->Find("Sausage/SausageObj")->ActiveSelf());
    for (int i = 1; i <= 3; ++i) {
        engine::Node* place = content->Find(fmt::format("Sausage/SausageObj/Point{}", i));
        EXPECT_FALSE(place->Get<engine::Button>()->Interactable());
        EXPECT_FLOAT_EQ(place->Get<engine::Image>()->Alpha(), 1);
    }

    // Open, the first places clear their shutters; past the row's number they stay shut.
    Group("Sausage/SausageObj").Init(1, 1);
    EXPECT_FLOAT_EQ(content->Find("Sausage/SausageObj/Point1")->Get<engine::Image>()->Alpha(), 0);
    EXPECT_FLOAT_EQ(content->Find("Sausage/SausageObj/Point3")->Get<engine::Image>()->Alpha(), 1);
    EXPECT_FALSE(content->Find("Sausage/SausageObj/Point3")->Get<engine::Button>()->Interactable());

    Station("Drinks/DrinksObj").Init(4, 1);
    // Takes out what the missing row logged, since a message left in the log would fail the test.
    log_.Take();  // the table has no fourth level
    EXPECT_TRUE(Station("Drinks/DrinksObj").points.empty()) << "no glass places past level 3";
}

// Adds restaurant 3's driver to the kitchen fixture. It is bound in the constructor, before
// StartKitchen runs, so the driver's answers have to come from the stations as they stand when
// asked.
class Shop3ManagerTest : public Shop3KitchenTest {
protected:
    Shop3ManagerTest() { driver = BindDriver<Shop3Manager>(); }
    Shop3Manager* driver = nullptr;
};

TEST_F(Shop3ManagerTest, ASkillsDishGoesToAFreePlaceOfItsMachineOrRowAndADrinkToNone) {
    StartKitchen(2);
    struct Case {
        int dish;
        const char* where;  // "" none
    };
    for (const Case& c : {Case{35, "BarbecueCompose/Point1"}, Case{40, "SausageCompose/Point1"},
                          Case{43, "FrenchFries/Point1"}, Case{45, "Oysters/Point1"}, Case{31, ""}}) {
        SCOPED_TRACE(c.dish);
        // Without this the drink's case, which expects none, would still see the oyster place
        // found just before it.
        driver->foodBuffContainer = nullptr;
        driver->GetFoodContainer(Dish(c.dish));
        EXPECT_EQ(driver->foodBuffContainer.Get(), *c.where ? content->Find(c.where) : nullptr);
    }
    driver->GetAllFoodDatas();
    EXPECT_EQ(driver->allFoodDatas.size(), 2u) << "the two lemonades";
    driver->GetFoodMatureDatas();
    // The oven is a machine with a state of its own too, but the list holds the fryer alone.
    ASSERT_EQ(driver->allMachineTools.size(), 1u);
    EXPECT_EQ(driver->allMachineTools[0].Get(), &Fryer()) << "the fryer is reset by a second chance";
}

TEST_F(Shop3ManagerTest, CoversGoOnTheSpotsAndTheFryerByItsLevel) {
    StartKitchen(2);
    // Grill and roller spots share one cover, while the fryer's name ends in its level: lv2 after
    // StartKitchen(2).
    EXPECT_EQ(driver->GetSkinNameByMachineTools(&Station("Barbecue/BarbecueObj/Point1")), "dianpu3_kaorouchang");
    EXPECT_EQ(driver->GetSkinNameByMachineTools(&Station("Sausage/SausageObj/Point1")), "dianpu3_kaorouchang");
    EXPECT_EQ(driver->GetSkinNameByMachineTools(&Fryer()), "dianpu3_zhashutiao_lv2");
    EXPECT_EQ(driver->GetSkinNameByMachineTools(&Station("Oysters/OystersMachine")), "") << "the oven takes none";

    // Holds the open spots of both groups and leaves the fryer out, so a single free machine must
    // be enough to keep the flag true.
    for (const char* group : {"Barbecue/BarbecueObj", "Sausage/SausageObj"})
        for (const auto& pot : Group(group).GetUnlockingPot())
            pot->isBuffThermostat = true;
    driver->CheckThermostat();
    EXPECT_TRUE(driver->isCheckThermostat) << "the fryer is still free";
    Fryer().isBuffThermostat = true;
    driver->CheckThermostat();
    EXPECT_FALSE(driver->isCheckThermostat);
}

TEST_F(Shop3ManagerTest, InstantCookingPassesTheCountDownGroupsFryerOvenAndDrinks) {
    StartKitchen(3);
    // Each tap on the group lays one skewer, so two of its three open spots are cooking when the
    // skill comes.
    Group("Barbecue/BarbecueObj").OnClick();
    Group("Barbecue/BarbecueObj").OnClick();
    Fryer().OnClick();
    Station("Oysters/OystersMachine").OnClick();
    driver->CheckImmediateCompletion();
    EXPECT_TRUE(driver->isCheckImmediateCompletion);
    const int before = level->figures;
    // Two skewers use two of five; the fryer and the oven use none; the drinks take the last three.
    driver->BuffImmediateCompletion("Skill4", 5);
    // Figures and count differ: the fryer and the oven show one each without using any of the 5,
    // so 7 figures appear for 2 skewers, 2 machines and 3 drinks.
    EXPECT_EQ(level->figures - before, 2 + 2 + 3);
    Steps(1.1f);
    EXPECT_EQ(Fryer().matureType, MatureType::Mature);
    EXPECT_EQ(Station("Oysters/OystersMachine").matureType, MatureType::Mature);
    EXPECT_EQ(PlateOn("Barbecue/BarbecueObj/Point1")->matureType, MatureType::Mature);
}

}  // namespace
