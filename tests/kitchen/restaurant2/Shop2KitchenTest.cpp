// Restaurant 2's kitchen on its shipped layout, templates and tables, with a stand-in level: the popcorn cart's
// own clock, plate stations, pans moving their item onto waiting plates, toppings, throwing burnt food away, and
// the driver's answers about the kitchen (containers, servable plates, covers, instant cooking).
#include "engine/animation/Particles.h"
#include "engine/animation/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "foundation/services/PoolManager.h"
#include "kitchen/BaseFoodPlate.h"
#include "restaurants/Shop2/Shop2Kitchen.h"
#include "restaurants/Shop2/Shop2Manager.h"
#include "restaurants/common/KitchenFlows.h"
#include "tests/kitchen/machines/MachinesFixture.h"

using namespace ladle;
using machinestest::StandInLevel;

namespace {

class Shop2KitchenTest : public machinestest::RestaurantKitchenTest {
protected:
    Shop2KitchenTest()
        : RestaurantKitchenTest(2, {shop2::PotPlate, shop2::DrinkPlate, shop2::PopcornPlate},
                                {shop2::Bun, shop2::ComboPlate}) {}
    /// Every machine at `machines`, every ingredient at level 1.
    void StartKitchen(int machines = 1) {
        // The grill and the stove are controllers with pans below them, the other stations are
        // plain tools, so the two kinds are fetched by different types. The one `machines` value
        // reaches both: StartKitchen(2) opens two pans in a group and two popcorn cups alike.
        for (const char* group : {"Bacon/BaconObj", "ChickenChop/ChickenChopObj"})
            content->Find(group)->Get<Shop2MachineController>()->Init(machines, 1);
        for (const char* station : {"Drinks/DrinksObj", "Hamburger/HamburgerObj", "Combination/PlateObj",
                                    "Popcorn/PopcornMachine", "Salad", "Tomato", "Broccoli"})
            Station(station).Init(machines, 1);
    }
    // The lookup is dereferenced at once, so `path` must name a node under `content` that carries
    // a Shop2MachineTools.
    Shop2MachineTools& Station(const std::string& path) const { return *content->Find(path)->Get<Shop2MachineTools>(); }
    Shop2MachineController& Grill() const { return *content->Find("Bacon/BaconObj")->Get<Shop2MachineController>(); }
    Shop2MachineTools& Pan(int n) const { return Station(fmt::format("Bacon/BaconObj/Pan{}", n)); }
    /// A bacon done in pan 1 (level-1 grill: 7 s).
    void DoneBacon() {
        // The 7.1 s run a tenth past the grill's 7 s and far short of the burn, which leaves the
        // bacon Mature. A failed ASSERT in here ends this helper but not the test that called it.
        Grill().OnClick();
        Steps(7.1f);
        ASSERT_EQ(PlateOn("Bacon/BaconObj/Pan1")->matureType, MatureType::Mature);
    }
};

// Follows one batch through the cart's states: None, Production on the tap, Mature when its time
// is up, with the popcorn placed in the open cups without a second tap.
TEST_F(Shop2KitchenTest, ThePopcornCartCooksOnItsOwnClockAndFillsOnlyItsFreeOpenCups) {
    StartKitchen(2);  // two cups, 7 s a batch
    Shop2MachineTools& cart = Station("Popcorn/PopcornMachine");
    ASSERT_EQ(cart.matureType, MatureType::None);
    cart.OnClick();
    EXPECT_EQ(cart.matureType, MatureType::Production);
    EXPECT_FALSE(cart.mBtn->Interactable()) << "until the timer has popped in";
    Steps(0.4f);
    EXPECT_TRUE(cart.mBtn->Interactable());
    // This tap lands on a button that is interactable again, so it is the cart's own state that
    // has to ignore it. A restarted batch would have 6.7 s behind it at the Mature check below and
    // still be popping.
    cart.OnClick();
    Steps(3);
    level->paused = true;
    Steps(5);
    EXPECT_EQ(cart.matureType, MatureType::Production) << "a tap while it pops, and a pause, change nothing";
    level->paused = false;
    // Running time adds up to 0.4 + 3 + 3.7 = 7.1 s, just past the 7 s batch. The 5 s under pause
    // must not count: with them the cart would already have been done at the check above.
    Steps(3.7f);
    EXPECT_EQ(cart.matureType, MatureType::Mature);
    EXPECT_NE(PlateOn("Popcorn/Point1"), nullptr);
    EXPECT_NE(PlateOn("Popcorn/Point2"), nullptr);
    EXPECT_EQ(PlateOn("Popcorn/Point3"), nullptr) << "the third cup opens with the next upgrade";
    EXPECT_EQ(Groups(PlateOn("Popcorn/Point1")), std::set<int>{shop2::Popcorn});

    // A full counter loses the next batch; under the fast cooker a batch is done on the next step.
    level->quickCooker = true;
    // Both open cups are still full from the first batch. The cart must nevertheless reach Mature,
    // and the single child on Point1 shows that no second portion was stacked on the first.
    cart.OnClick();
    Steps(0.04f);
    EXPECT_EQ(cart.matureType, MatureType::Mature);
    EXPECT_EQ(content->Find("Popcorn/Point1")->ChildCount(), 1);
}

TEST_F(Shop2KitchenTest, PlateStationsPutOutOneBaseATapOnTheirOpenPoints) {
    StartKitchen();  // bun box level 1: two points
    Shop2MachineTools& box = Station("Hamburger/HamburgerObj");
    EXPECT_FALSE(content->Find("Hamburger/Point3")->ActiveSelf());
    // Three taps meet two open points: the first two fill Point1 and Point2, the third finds no
    // free place and must not spill onto the closed Point3.
    for (int i = 0; i < 3; ++i)
        box.OnClick();
    EXPECT_EQ(Groups(PlateOn("Hamburger/Point1")), std::set<int>{shop2::Bun});
    EXPECT_NE(PlateOn("Hamburger/Point2"), nullptr);
    EXPECT_EQ(PlateOn("Hamburger/Point3"), nullptr);
    EXPECT_EQ(PlateOn("Combination/Point1"), nullptr) << "each station fills its own row";

    // A tap on an empty serving point reaches its station.
    content->Find("Combination/Point1")->Get<engine::Button>()->onClick.Invoke();
    // The tap above went through the point's own button, not the station's OnClick, so the plate
    // here proves that the two are wired together.
    EXPECT_EQ(Groups(PlateOn("Combination/Point1")), std::set<int>{shop2::ComboPlate});
}

// The steps depend on their order: bacon needs a waiting bun, and lettuce needs a bun that already
// has its bacon. Each is tried too early first, to show that the refused tap changes nothing.
TEST_F(Shop2KitchenTest, ADonePanItemGoesOnTheFirstWaitingPlateAndToppingsFollowTheirDish) {
    StartKitchen();
    Shop2MachineTools& salad = Station("Salad");
    DoneBacon();
    Pan(1).OnClick();
    EXPECT_EQ(PlateOn("Bacon/BaconObj/Pan1")->matureType, MatureType::Mature) << "no bun waits: the bacon stays";

    Station("Hamburger/HamburgerObj").OnClick();
    Station("Hamburger/HamburgerObj").OnClick();
    salad.OnClick();
    EXPECT_EQ(Groups(PlateOn("Hamburger/Point1")), std::set<int>{shop2::Bun}) << "lettuce goes on after the bacon";
    // Two buns wait now. The bacon must take Point1 and leave Point2 a bare bun, which also sets
    // up the lettuce check below.
    Pan(1).OnClick();
    Steps(0.02f);
    EXPECT_EQ(PlateOn("Bacon/BaconObj/Pan1"), nullptr) << "the pan is free again";
    EXPECT_EQ(Groups(PlateOn("Hamburger/Point1")), (std::set<int>{shop2::Bun, shop2::Bacon}));
    EXPECT_EQ(Groups(PlateOn("Hamburger/Point2")), std::set<int>{shop2::Bun});
    // The first tap tops the burger on Point1. The second finds no taker, as that burger has its
    // lettuce and the bun on Point2 has no bacon.
    salad.OnClick();
    salad.OnClick();
    EXPECT_EQ(Groups(PlateOn("Hamburger/Point1")), (std::set<int>{shop2::Bun, shop2::Bacon, shop2::Salad}));
    EXPECT_EQ(Groups(PlateOn("Hamburger/Point2")), std::set<int>{shop2::Bun});

    // Chop sides never go on a burger.
    Station("Tomato").OnClick();
    EXPECT_EQ(Groups(PlateOn("Hamburger/Point1")).count(shop2::Tomato), 0u);
}

TEST_F(Shop2KitchenTest, AnEmptyPanTappedDuringATutorialStartsItsGrillOrStove) {
    StartKitchen(1);
    for (const char* group : {"Bacon/BaconObj", "ChickenChop/ChickenChopObj"}) {
        const std::string pan = std::string(group) + "/Pan1";
        // Set again on each pass, because the stove's turn would otherwise inherit the `true` left
        // by the grill's.
        level->tutorial = false;
        Station(pan).OnClick();
        EXPECT_EQ(PlateOn(pan), nullptr) << group << ": outside a tutorial an empty pan only clicks";
        level->tutorial = true;
        Station(pan).OnClick();
        ASSERT_NE(PlateOn(pan), nullptr) << group;
        EXPECT_EQ(PlateOn(pan)->matureType, MatureType::Production) << group;
    }
}

TEST_F(Shop2KitchenTest, BurntBaconIsBinnedByADoubleTapAtHalfItsPriceAndASecondChanceResetsTheCart) {
    StartKitchen();
    DoneBacon();
    // With the 7.1 s from DoneBacon this makes 17.2 s, past 7 s of cooking plus 10 s of waiting on
    // the pan.
    Steps(10.1f);
    ASSERT_EQ(PlateOn("Bacon/BaconObj/Pan1")->matureType, MatureType::Pasty);
    EXPECT_EQ(level->burntAt.size(), 1u);
    // The taps below call OnClick directly and send nothing through the event system, so the pan
    // is made the selected node by hand. With no step between them, the two taps count as one
    // double tap.
    app_.Events().SetSelected(&Pan(1).GetNode());
    Pan(1).OnClick();
    Pan(1).OnClick();
    // Comparing the whole list checks the amount and the number of charges together: the bacon's
    // price of 10 is halved to 5, and two taps cost it once.
    EXPECT_EQ(level->costs, std::vector<int>{10 / 2});
    Steps(0.02f);
    EXPECT_EQ(PlateOn("Bacon/BaconObj/Pan1"), nullptr);

    Shop2MachineTools& cart = Station("Popcorn/PopcornMachine");
    cart.OnClick();
    // The reset comes in the middle of a batch, with no time passed since the tap, so the cart has
    // to drop from Production straight to None.
    cart.ResetFoodPlate();
    EXPECT_EQ(cart.matureType, MatureType::None);
}

TEST_F(Shop2KitchenTest, PanFoodSteamsWhileItCooksThenSmokesAndSparksOnceBurnt) {
    StartKitchen();
    Grill().OnClick();
    Steps(0.1f);
    BaseFoodPlate* plate = PlateOn("Bacon/BaconObj/Pan1");
    ASSERT_NE(plate, nullptr);
    engine::Node& node = plate->GetNode();
    // The three effects are looked up once and followed through the plate's whole life. The sparks
    // sit below the smoke's node but are a particle system of their own, hence the separate
    // checks.
    auto* steam = node.Find("cookingEffect")->Get<engine::Particles>();
    auto* smoke = node.Find("pastyEffect")->Get<engine::Particles>();
    auto* sparks = node.Find("pastyEffect/Sparks")->Get<engine::Particles>();
    EXPECT_TRUE(steam->IsPlaying());
    EXPECT_FALSE(smoke->IsPlaying());
    EXPECT_FALSE(sparks->IsPlaying());

    Steps(7 + 2);  // done, and the last puffs of steam gone
    EXPECT_EQ(plate->matureType, MatureType::Mature);
    EXPECT_FALSE(steam->IsPlaying());
    // The clock now stands at 0.1 + 9 + 9 = 18.1 s. The bacon was done at 7 s and burnt at 17 s,
    // so smoke and sparks have had about a second to start.
    Steps(9);
    ASSERT_EQ(plate->matureType, MatureType::Pasty);
    EXPECT_TRUE(smoke->IsPlaying());
    EXPECT_TRUE(sparks->IsPlaying());
    EXPECT_FALSE(steam->IsPlaying());
}

TEST_F(Shop2KitchenTest, ACupBackFromACustomerIsPouredAtItsOwnSize) {
    StartKitchen();
    // The drinks machine pours as soon as it is set up, without a tap. At level 1 its one glass
    // stands on Point2.
    BaseFoodPlate* drink = PlateOn("Drinks/EventClick/Point2");
    ASSERT_NE(drink, nullptr);
    // A served dish shrinks to half its size on its way to the customer and goes back to the pool when it gets
    // there, the last step of its shrinking still to come; the machine pours again at once.
    engine::Node& cup = drink->GetNode();
    engine::Tw::Scale(cup, 0.5f, 0.3f);
    // Stops 0.02 s before the 0.3 s tween ends, so the cup goes back to the pool with its
    // shrinking unfinished.
    Steps(0.28f);
    flows::RetirePlate(*drink);
    Station("Drinks/DrinksObj").CreateFoodPlate();
    // Longer than the 0.02 s the tween had left. Had it survived the return to the pool, it would
    // by now have set the refilled cup to 0.5.
    Steps(0.1f);
    BaseFoodPlate* refill = PlateOn("Drinks/EventClick/Point2");
    ASSERT_NE(refill, nullptr);
    // The scale checks mean something only if this is the very node that was shrinking; a
    // different cup would pass them without proving anything.
    EXPECT_EQ(&refill->GetNode(), &cup) << "the pool hands the same cup back";
    EXPECT_FLOAT_EQ(cup.LocalScale().x, 1);
    EXPECT_FLOAT_EQ(cup.LocalScale().y, 1);
}

class Shop2ManagerTest : public Shop2KitchenTest {
protected:
    // The base constructors have run by now, so the kitchen exists when the driver is bound to it.
    // The stations get their levels later, when a test calls StartKitchen.
    Shop2ManagerTest() { driver = BindDriver<Shop2Manager>(); }
    Shop2Manager* driver = nullptr;
};

TEST_F(Shop2ManagerTest, ASkillsDishGoesToAFreePointOfItsBaseAndADrinkToNone) {
    StartKitchen();
    struct Case {
        int dish;
        const char* where;  // "" none
    };
    for (const Case& c :
         {Case{2, "Hamburger/Point1"}, Case{7, "Combination/Point1"}, Case{9, "Popcorn/Point1"}, Case{1, ""}}) {
        SCOPED_TRACE(c.dish);
        // Cleared for each case so that an earlier answer can't stand in for a new one: the drink
        // expects none and comes right after the popcorn, which found a cup.
        driver->foodBuffContainer = nullptr;
        driver->GetFoodContainer(Dish(c.dish));
        EXPECT_EQ(driver->foodBuffContainer.Get(), *c.where ? content->Find(c.where) : nullptr);
    }
    Station("Hamburger/HamburgerObj").OnClick();
    Station("Hamburger/HamburgerObj").OnClick();
    // Dish 3 starts from the same bun row as dish 2. At level 1 that row has two open points and
    // the taps above filled both, so there is no place left to offer.
    driver->GetFoodContainer(Dish(3));
    EXPECT_EQ(driver->foodBuffContainer.Get(), nullptr) << "both open points hold a bun";

    driver->GetAllFoodDatas();
    EXPECT_EQ(driver->allFoodDatas.size(), 3u) << "the soda and the two buns";
}

TEST_F(Shop2ManagerTest, CoversFollowThePansAndTheStovesLevel) {
    StartKitchen(2);
    BaseMachineTools* grillPan = &Pan(1);
    BaseMachineTools* stovePan = &Station("ChickenChop/ChickenChopObj/Pan1");
    EXPECT_EQ(driver->GetSkinNameByMachineTools(grillPan), "dianpu2_peigen");
    EXPECT_EQ(driver->GetSkinNameByMachineTools(stovePan), "dianpu2_jirou1");
    EXPECT_EQ(driver->GetSkinNameByMachineTools(&Station("ChickenChop/ChickenChopObj/Pan3")), "")
        << "a locked pan is no candidate";
    // Raising the stove from 2 to 3 changes the cover of a pan that was open all along, so the
    // name follows the group's level and not the pan alone.
    content->Find("ChickenChop/ChickenChopObj")->Get<Shop2MachineController>()->Init(3, 1);
    EXPECT_EQ(driver->GetSkinNameByMachineTools(stovePan), "dianpu2_jirou2_3");

    // The flag tells whether a thermostat still has something to hold: true here with no pan held,
    // false once the loop has marked the open pans of both groups.
    driver->CheckThermostat();
    EXPECT_TRUE(driver->isCheckThermostat);
    for (Shop2MachineController* group :
         {&Grill(), content->Find("ChickenChop/ChickenChopObj")->Get<Shop2MachineController>()})
        for (const auto& pot : group->GetUnlockingPot())
            pot->isBuffThermostat = true;
    driver->CheckThermostat();
    EXPECT_FALSE(driver->isCheckThermostat) << "every open pan is held";
}

TEST_F(Shop2ManagerTest, InstantCookingSpendsOneForEachFreeCupOfTheCart) {
    StartKitchen(2);
    Shop2MachineTools& cart = Station("Popcorn/PopcornMachine");
    cart.OnClick();
    driver->CheckImmediateCompletion();
    EXPECT_TRUE(driver->isCheckImmediateCompletion);
    // Taken as a starting value, so that the check counts just the figures this one call adds.
    const int before = level->figures;
    // Two drinks pour and the cart pops with two free cups: a count of 2 ends at the cart.
    driver->BuffImmediateCompletion("Skill4", 2);
    // The cart uses up the count of 2, one for each free cup, yet shows a single figure.
    EXPECT_EQ(level->figures - before, 1);
    // Far shorter than the cart's 7 s batch, so Mature can come only from the instant cooking.
    Steps(1.1f);
    EXPECT_EQ(cart.matureType, MatureType::Mature);
    EXPECT_EQ(Station("Drinks/DrinksObj").CookingPlates().size(), 2u) << "the drinks were not reached";
}

}  // namespace
