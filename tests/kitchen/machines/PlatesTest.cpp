// Toppings by the dishes' rules, throwing food away, instant cooking by the chef's skill, set-up without a
// table row, and the drink machine's places per level.
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "foundation/startup/GameManager.h"
#include "kitchen/BaseMachineTools.h"
#include "kitchen/SendEvent.h"
#include "tests/kitchen/machines/MachinesFixture.h"

using namespace ladle;
using machinestest::MachinesTest;

namespace {

// Keeps the order in which the rows were taken in, so tests can compare sequences. A null plate
// gives an empty list and thus a failed comparison, not a crash.
std::vector<int> Groups(const BaseFoodPlate* plate) {
    std::vector<int> out;
    if (plate)
        for (const ShopUpgradeData* row : plate->groupList)
            out.push_back(row->group_id);
    return out;
}

class ToppingTest : public MachinesTest {
protected:
    /// Two breads on the bread box, on Point1 and Point2.
    void TwoBreads() {
        // The pots are emptied in order, so Pot1's bread lands on Point1 and Pot2's on Point2, and
        // both pots are free again. The wait of 4.1 s is just over the roasting time of 4 s.
        StartKitchen();
        Group().OnClick();
        Group().OnClick();
        Steps(4.1f);
        Pot(1).OnClick();
        Pot(2).OnClick();
        Steps(0.02f);
    }
};

TEST_F(ToppingTest, AToppingGoesToTheFirstBreadThatAcceptsItInPointOrder) {
    TwoBreads();
    Station("Strawberry").OnClick();  // dish 1: bread, then strawberry and cream
    EXPECT_EQ(Groups(PlateOn("BreadBox/Point1")), (std::vector<int>{22, 23}));
    EXPECT_EQ(Groups(PlateOn("BreadBox/Point2")), std::vector<int>{22});
    Station("Strawberry").OnClick();  // the first bread has it already: the second one takes it
    EXPECT_EQ(Groups(PlateOn("BreadBox/Point2")), (std::vector<int>{22, 23}));
    Station("Strawberry").OnClick();     // nobody takes a third
    Station("StrawberryJam").OnClick();  // jam goes with no dish that already has strawberry
    Station("Chocolates").OnClick();     // in no dish with bread
    EXPECT_EQ(Groups(PlateOn("BreadBox/Point1")), (std::vector<int>{22, 23}));
    EXPECT_EQ(Groups(PlateOn("BreadBox/Point2")), (std::vector<int>{22, 23}));
    Station("Cream").OnClick();
    EXPECT_EQ(Groups(PlateOn("BreadBox/Point1")), (std::vector<int>{22, 23, 25}));
}

TEST_F(ToppingTest, AddingFollowsTheDishRules) {
    TwoBreads();
    BaseFoodPlate* bread = PlateOn("BreadBox/Point1");
    struct Case {
        const char* what;
        int group;
        bool accepted;
    };
    // The cases share one plate and run in this order, each building on what was accepted before:
    // once jam is on the bread only dish 2 fits, and strawberry belongs to dish 1.
    const Case cases[] = {
        {"bread twice", 22, false},
        {"jam (dish 2)", 24, true},
        {"strawberry after jam: no dish has both", 23, false},
        {"jam twice", 24, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(bread->AddingAccessories(c.group, 1, false), c.accepted) << c.what;

    // A second-stage topping waits for the bread; a served plate takes nothing.
    engine::Node& empty = content->Find("BreadBox")->AddChild("Loose");
    auto& plate = empty.Add<Shop1FoodPlate>();
    plate.Init();
    EXPECT_FALSE(plate.AddingAccessories(23, 1, false));
    EXPECT_TRUE(plate.AddingAccessories(22, 1, false));
    EXPECT_TRUE(plate.AddingAccessories(23, 1, false));
    // A dish on a container brings its container along with its first ingredient.
    engine::Node& other = content->Find("BreadBox")->AddChild("Tray");
    auto& tray = other.Add<Shop1FoodPlate>();
    tray.Init();
    EXPECT_TRUE(tray.AddingAccessories(26, 1, false));
    // One call adds two rows: container 4 of dish 3 comes first, although 26 was the group asked
    // for.
    EXPECT_EQ(Groups(&tray), (std::vector<int>{4, 26}));
    EXPECT_FALSE(bread->AddingAccessories(26, 1, false)) << "chocolate goes with no bread";

    // The plate holds 22 and 23 and dish 1 still wants 25, so without the Used state the next call
    // would be accepted.
    plate.matureType = MatureType::Used;
    EXPECT_FALSE(plate.AddingAccessories(25, 1, false));
}

TEST_F(ToppingTest, ToppedBreadShowsItsLayers) {
    TwoBreads();
    Station("Strawberry").OnClick();
    engine::Node& plate = PlateOn("BreadBox/Point1")->GetNode();
    // The layers follow the dish's picture list: the bread on imgFood, the strawberry on Layer2,
    // and Layer3 left for the cream not yet added.
    EXPECT_TRUE(plate.Find("imgFood")->ActiveSelf());
    EXPECT_EQ(plate.Find("imgFood")->Get<engine::Image>()->SpriteName(), "shop1/Bread_Done");
    EXPECT_TRUE(plate.Find("Layer2")->ActiveSelf());
    EXPECT_EQ(plate.Find("Layer2")->Get<engine::Image>()->SpriteName(), "shop1/Top_Strawberry");
    EXPECT_FALSE(plate.Find("Layer3")->ActiveSelf());
}

TEST_F(ToppingTest, ADoubleTapOnABreadThrowsItAwayAtHalfThePriceOfEachRow) {
    TwoBreads();
    Station("Strawberry").OnClick();  // rows priced 7 and 5
    engine::Node* point = content->Find("BreadBox/Point1");
    BaseFoodPlate* bread = PlateOn("BreadBox/Point1");
    // OnClick is called directly here, without a pointer event to select anything, so the
    // selection that goes with a real tap is set by hand.
    app_.Events().SetSelected(point);
    bread->OnClick();
    EXPECT_TRUE(level->costs.empty()) << "one tap offers the bread, no more";
    EXPECT_EQ(level->offers.size(), 1u);
    bread->OnClick();
    // Each row is halved by itself in whole numbers: 7 / 2 is 3 and 5 / 2 is 2, together 5.
    // Halving the sum of 12 would give 6.
    EXPECT_EQ(level->costs, std::vector<int>{3 + 2});
    EXPECT_EQ(level->discards, 1);
    Steps(0.02f);
    EXPECT_EQ(PlateOn("BreadBox/Point1"), nullptr) << "the point is free again";
    EXPECT_EQ(point->ChildCount(), 1);

    // A drink (outside the groups that may be thrown away) is only offered.
    StartKitchen();
    Steps(2.1f);
    BaseFoodPlate* drink = PlateOn("BubbleMachine/EventClick/Point2");
    ASSERT_NE(drink, nullptr);
    app_.Events().SetSelected(content->Find("BubbleMachine/EventClick/Point2"));
    drink->OnClick();
    drink->OnClick();
    // The one cost is that of the bread thrown away above. Group 21 is not in the level's
    // discardable set, so two taps on the drink add nothing.
    EXPECT_EQ(level->costs.size(), 1u);
}

TEST_F(ToppingTest, ADoubleTapOnABurntPotBinsItAtHalfTheBreadsPrice) {
    StartKitchen();
    Group().OnClick();
    // Four seconds of roasting and ten of burn wait, each with 0.1 s to spare.
    Steps(4.1f + 10.1f);
    BaseFoodPlate* bread = PlateOn("Roaster/BigEggBread/Pot1");
    ASSERT_EQ(bread->matureType, MatureType::Pasty);
    app_.Events().SetSelected(&Pot(1).GetNode());
    Pot(1).OnClick();
    EXPECT_TRUE(level->costs.empty());
    Pot(1).OnClick();
    EXPECT_EQ(level->costs, std::vector<int>{7 / 2});
    EXPECT_EQ(level->discards, 0) << "binned burnt food is not counted as thrown away";
    Steps(0.02f);
    EXPECT_EQ(PlateOn("Roaster/BigEggBread/Pot1"), nullptr);
    Group().OnClick();
    EXPECT_NE(PlateOn("Roaster/BigEggBread/Pot1"), nullptr) << "the pot is free for the next bread";
}

TEST_F(ToppingTest, APlateThePoolRefusesIsDestroyedAndFreesItsPoint) {
    TwoBreads();
    BaseFoodPlate* bread = PlateOn("BreadBox/Point2");
    // The pool is chosen by the node's name, so the rename is what makes it refuse the plate, and
    // dropping it has to destroy the node instead.
    bread->GetNode().SetName("FoodPlate2");  // no pool of that name
    bread->DropLitter();
    Steps(0.02f);
    EXPECT_EQ(content->Find("BreadBox/Point2")->ChildCount(), 1);
    Group().OnClick();
    Steps(4.1f);
    // Point1 still holds its bread, so Point2 is the only place on the two-plate box where this
    // one can go.
    Pot(1).OnClick();
    Steps(0.02f);
    EXPECT_NE(PlateOn("BreadBox/Point2"), nullptr) << "the next bread lands on it";
}

TEST_F(MachinesTest, InstantCookingFinishesTheLeastAdvancedPlatesFirst) {
    StartKitchen(1, 3);  // four pots
    Group().OnClick();
    Steps(1);
    Group().OnClick();
    Steps(0.5f);
    Group().OnClick();
    // At this moment the three breads have roasted for about 1.5, 0.5 and 0 s of their 4.
    BaseFoodPlate* oldest = PlateOn("Roaster/BigEggBread/Pot1");
    BaseFoodPlate* middle = PlateOn("Roaster/BigEggBread/Pot2");
    BaseFoodPlate* newest = PlateOn("Roaster/BigEggBread/Pot3");
    EXPECT_TRUE(Group().JudgeFoodProduction());

    // The result is the number of completions left over: two asked for, three breads cooking, none
    // left. The request for 5 further down meets a single cooking bread and gives back 4.
    EXPECT_EQ(Group().ImmediateCompletion("Skill4", 2), 0);
    EXPECT_EQ(level->figures, 2);
    Steps(0.5f);
    EXPECT_EQ(newest->matureType, MatureType::Production) << "the figures are still flying";
    // The figures arrive between 0.5 and 1.1 s after the call. By then the breads have had about
    // 2.6, 1.6 and 1.1 s, so none of them could be done by time alone.
    Steps(0.6f);
    EXPECT_EQ(newest->matureType, MatureType::Mature);
    EXPECT_EQ(middle->matureType, MatureType::Mature);
    EXPECT_EQ(oldest->matureType, MatureType::Production);
    EXPECT_EQ(Group().ImmediateCompletion("Skill4", 5), 4) << "one plate still cooking";
    EXPECT_EQ(Group().ImmediateCompletion("Skill4", 0), 0);
}

TEST_F(MachinesTest, InstantCookingSparesATargetThatIsGoneOrNoLongerCooking) {
    StartKitchen(1, 3);
    Group().OnClick();
    Group().OnClick();
    BaseFoodPlate* first = PlateOn("Roaster/BigEggBread/Pot1");
    BaseFoodPlate* second = PlateOn("Roaster/BigEggBread/Pot2");
    EXPECT_EQ(Group().ImmediateCompletion("Skill4", 2), 0);
    // During the flight one bread finishes by itself and is moved away, the other burns... or is thrown.
    first->matureType = MatureType::Used;
    second->GetNode().Destroy();
    // A step of its own lets the destroyed plate go before the figures arrive. From here on the
    // pointer second is dead, and the test does not read it again.
    Steps(0.02f);
    Steps(1.1f);
    EXPECT_EQ(first->matureType, MatureType::Used) << "a plate no longer cooking is left as it is";
    EXPECT_EQ(content->Find("Roaster/BigEggBread/Pot1")->ChildCount(), 3);
    EXPECT_EQ(level->GetNode().Find("Figure"), nullptr) << "the figures with no target go";
}

TEST_F(MachinesTest, InitWithoutARowKeepsTheDefaultsAndShowsNoSparkle) {
    // Asks for the new-goods sparkle, so its absence below is due to the missing row and not to
    // the level's answer.
    level->newGoods = true;
    engine::Node& node = content->AddChild("Oven");
    auto& machine = node.Add<Shop1MachineTools>();
    machine.groupId = 77;  // no rows in this restaurant
    machine.Init(1, 1);
    EXPECT_EQ(log_.Take().size(), 1u) << "the missing row is logged";
    EXPECT_EQ(machine.gradeData, nullptr);
    EXPECT_EQ(machine.makeTimeMax, 5);
    EXPECT_TRUE(machine.GetDoubleIntegralPoint().empty());
    EXPECT_FALSE(machine.JudgeFoodProduction());
    EXPECT_EQ(content->Find("effect_xinwupin"), nullptr);
    EXPECT_EQ(machine.ImmediateTools("Skill4", 3), 3) << "not cooking: the count comes back";

    engine::Node& locked = content->AddChild("Locked");
    auto& hidden = locked.Add<Shop1MachineTools>();
    hidden.groupId = 23;
    // Group 23 has rows for levels 1 to 3 and none for 0, so the station stays without data, and
    // its node is hidden.
    hidden.Init(0, 0);
    EXPECT_FALSE(locked.ActiveSelf());
    EXPECT_EQ(hidden.gradeData, nullptr);
}

TEST_F(MachinesTest, TheDrinkMachinePoursOnThePlacesOfItsLevel) {
    struct Case {
        int machineLevel;
        bool tutorial;
        std::vector<std::string> filled;
    };
    const Case cases[] = {{1, false, {"Point2"}},
                          {2, false, {"Point1", "Point2"}},
                          {3, false, {"Point1", "Point2", "Point3"}},
                          {3, true, {}}};
    // Init pours at once and fills the places, so each case gets a fresh copy of the kitchen,
    // destroyed at its end. The tutorial flag is set before Init, since it decides whether
    // anything is poured.
    for (const Case& c : cases) {
        level->tutorial = c.tutorial;
        engine::Node& kitchen = level->GetNode().Adopt(machinestest::SceneKitchen(app_, "004-GameShop1"));
        engine::Node& machine = *kitchen.Find("BubbleMachine");
        auto& drinks = *machine.Find("DrinksObj")->Get<Shop1MachineTools>();
        drinks.Init(c.machineLevel, 1);
        std::vector<std::string> filled;
        // The drink points have no child of their own, so one child means one cup.
        for (const char* name : {"Point1", "Point2", "Point3"})
            if (machine.Find(std::string("EventClick/") + name)->ChildCount() == 1) filled.push_back(name);
        EXPECT_EQ(filled, c.filled) << "level " << c.machineLevel;
        EXPECT_EQ(drinks.CookingPlates().size(), c.filled.size());
        // The places are opened by level even in the tutorial, where they are left empty: three
        // points but no plates.
        EXPECT_EQ(drinks.points.size(), static_cast<size_t>(c.machineLevel));
        kitchen.Destroy();
    }
}

TEST_F(MachinesTest, TheDrinkAreaServesTheCupOnTheLowestPlaceFirst) {
    StartKitchen(3);
    Steps(2.1f);
    auto* area = content->Find("BubbleMachine/EventClick")->Get<SendEventClick>();
    BaseFoodPlate* first = PlateOn("BubbleMachine/EventClick/Point1");
    BaseFoodPlate* second = PlateOn("BubbleMachine/EventClick/Point2");
    // With Point1 back to cooking, the lowest place with a drink to take is Point2.
    first->matureType = MatureType::Production;
    area->OnClick();
    EXPECT_FALSE(area->playerVideo);
    EXPECT_EQ(level->offers.size(), 1u) << "the cup on Point2 was offered";
    // Now one cup is burnt and two are cooking, so nothing can be offered: playerVideo turns true
    // and the number of offers stays at 1.
    second->matureType = MatureType::Pasty;
    PlateOn("BubbleMachine/EventClick/Point3")->matureType = MatureType::Production;
    area->OnClick();
    EXPECT_TRUE(area->playerVideo) << "nothing takeable";
    EXPECT_EQ(level->offers.size(), 1u);
}

}  // namespace

namespace {

/// Counts the taps a station receives.
class TapCounter final : public ladle::BaseMachineTools {
public:
    void OnClick() override { ++taps; }
    int taps = 0;
};

TEST_F(MachinesTest, MachineAreasPassTheTapToTheirMachine) {
    engine::Node& holder = content->AddChild("Holder");
    auto& machine = holder.AddChild("Machine").Add<TapCounter>();
    engine::Node& area = holder.AddChild("Area");
    area.Add<engine::Button>();
    // Added after the machine and the button, because it picks its target and hooks the click
    // while being added; both are checked before any frame has run.
    auto& tools = area.Add<SendEventTools>();
    EXPECT_EQ(tools.targeTools.Get(), &machine);
    area.Get<engine::Button>()->onClick.Invoke();
    EXPECT_EQ(machine.taps, 1);

    auto& lone = app_.Scenes().Current().CreateRoot("Elsewhere").AddChild("Lone").Add<SendEventTools>();
    EXPECT_EQ(lone.targeTools.Get(), nullptr);
    lone.OnClick();  // nothing to tap: nothing happens

    engine::Node& row = content->AddChild("Row");
    auto& first = row.AddChild("First").Add<TapCounter>();
    auto& second = row.AddChild("Second").Add<TapCounter>();
    first.GetNode().AddChild("Dish");
    first.GetNode().AddChild("Plate");  // busy: a plate besides its own picture
    // One child is the machine's own picture and leaves it free; a second child marks it as busy,
    // which is why the tap passes First and reaches this one.
    second.GetNode().AddChild("Picture");
    auto& several = row.Add<SendEventShop5Tools>();
    several.OnClick();
    EXPECT_EQ(first.taps, 0);
    EXPECT_EQ(second.taps, 1);
    second.GetNode().AddChild("Plate");
    several.OnClick();
    EXPECT_EQ(second.taps, 1) << "every machine busy: nothing";
}

}  // namespace
