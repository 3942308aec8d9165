// The event kitchen's stations and plates under the event rules: production times with the run's
// production-time skills, burn times with the slower-burning skill, a dish's container put on once, food that is
// ready at once going out with the automatic service, the pause, the first drinks and the tap area of a machine.
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "event_kitchen/Activity1Kitchen.h"
#include "event_kitchen/ActivityEventTools.h"
#include "tests/kitchen/event/EventFixture.h"

#include <algorithm>

namespace eventtest {
namespace {

/// A station that counts what reaches it.
class CountingStation final : public ladle::BaseActivityMachineTools {
public:
    void OnClick() override { ++taps; }
    void PourAfterTutorialOnly() { firstDrinksAfterTutorial = true; }
    void CreateFoodPlate() override { ++refills; }
    int taps = 0, refills = 0;
};

/// The event fixture with a kitchen of its own: a pot (group 28, 7 s) baking bread 22, which burns; a drink
/// machine (27) whose drink 21 is ready at once in the event kitchen though it takes 5 s in the restaurant; and a
/// dish 30 on a container (group 4) with its main ingredient 30 and its topping 31.
class EventKitchenTest : public EventTest {
protected:
    EventKitchenTest() {
        auto upgrade = [](int id, int group, int level, int price, int produce, int seconds, int activitySeconds,
                          int burning) {
            return Row<ladle::ShopUpgradeData>({{"id", id},
                                                {"chapter_id", 1},
                                                {"chapter_activity_id", Shop},
                                                {"group_id", group},
                                                {"level", level},
                                                {"level_max", 2},
                                                {"price", price},
                                                {"produceId", produce},
                                                {"number", 1},
                                                {"seconds", seconds},
                                                {"seconds_activity", activitySeconds},
                                                {"burning", burning},
                                                {"img_idle", group == 28 ? "shop1/Pot_1" : "-1"},
                                                {"unlock_activity_conditions", 1}});
        };
        Write("ShopUpgradeData", Rows({upgrade(1, 21, 1, 8, -1, -1, -1, 0), upgrade(2, 22, 1, 5, -1, -1, -1, 1),
                                       upgrade(3, 28, 1, 0, 22, 7, 7, 0), upgrade(4, 27, 1, 0, 21, 5, -1, 0),
                                       upgrade(5, 4, 1, 6, -1, -1, -1, 0), upgrade(6, 4, 2, 8, -1, -1, -1, 0),
                                       upgrade(7, 30, 1, 4, -1, -1, -1, 0), upgrade(8, 31, 1, 5, -1, -1, -1, 0),
                                       upgrade(9, 31, 2, 5, -1, -1, -1, 0)}));
        auto food = [](int id, const char* container, const char* group1, const char* group2) {
            return Row<ladle::FoodData>({{"id", id},
                                         {"chapter", 1},
                                         {"chapter_activity", Shop},
                                         {"ingredients_group1", group1},
                                         {"ingredients_group2", group2},
                                         {"group_container", container},
                                         {"img_container", std::string(container) == "-1" ? "-1" : "shop1/Plate"},
                                         {"img_hierarchy", "-1"},
                                         {"needfoodImg", "shop1/Order_Drink"},
                                         {"size", "1"}});
        };
        Write("FoodData", Rows({food(21, "-1", "21", "-1"), food(22, "-1", "22", "-1"), food(30, "4", "30", "31")}));
        Tables();
    }

    /// The fixture's scene has no HUD, so the level banner is missed (and play starts at once): that one error
    /// is expected; any other fails the test.
    void TearDown() override {
        std::vector<std::string> errors = log_.Take();
        std::erase(errors, std::string("Get ActivityLevelPanel Panel Is Null"));
        EXPECT_EQ(errors, std::vector<std::string>{});
    }

    /// A station of group `group` on the level root, set up at level 1.
    template <class Station = ladle::Activity1MachineTools>
    Station& MakeStation(int group, const char* name = "Station") {
        auto& station = Root().AddChild(name).Add<Station>();
        station.groupId = group;
        station.Init(1, 1);
        return station;
    }
    /// A fresh plate on the level root.
    ladle::Activity1FoodPlant& MakePlate(const char* name = "Plate") {
        auto& plate = Root().AddChild(name).Add<ladle::Activity1FoodPlant>();
        plate.Init();
        return plate;
    }
    /// A bread put in to bake on the pot.
    ladle::Activity1FoodPlant& Bake(ladle::BaseMachineTools& pot) {
        ladle::Activity1FoodPlant& plate = MakePlate("Bread");
        plate.Production(&pot, 22, 1);
        return plate;
    }
};

TEST_F(EventKitchenTest, ProductionSkillsShortenTheRowsEventTimeAndATimeBelowZeroFinishesAtTheNextStep) {
    struct Case {
        std::vector<int> skills;
        float seconds;
    };
    // 211 takes 2 s off the pots (group 28); 212 names the drink machine and leaves the pots alone.
    for (const Case& c : {Case{{}, 7}, Case{{211}, 5}, Case{{212}, 7}, Case{{211, 211, 211, 211}, 0}}) {
        StartLevel(1, c.skills);
        auto& pot = MakeStation(28, "Pot");
        EXPECT_FLOAT_EQ(pot.makeTimeMax, c.seconds);
        ladle::Activity1FoodPlant& bread = Bake(pot);
        EXPECT_FLOAT_EQ(bread.makeTime, c.seconds);
        Steps(std::max(c.seconds - 0.1f, 0.0f));
        if (c.seconds > 0) {
            EXPECT_EQ(bread.matureType, ladle::MatureType::Production) << c.seconds;
        }
        Steps(0.12f);
        EXPECT_EQ(bread.matureType, ladle::MatureType::Mature) << c.seconds;
    }
}

TEST_F(EventKitchenTest, BurnTimeIsTheEventsOwnAndTheSlowerBurningSkillAddsItsSeconds) {
    // The fixture's event burn time is 5 s; the café adds nothing of its own here, and 105 adds 3.
    for (auto [skills, seconds] : {std::pair{std::vector<int>{}, 5.0f}, {std::vector<int>{105}, 8.0f}}) {
        StartLevel(1, skills);
        ladle::Activity1FoodPlant& bread = Bake(MakeStation(28, "Pot"));
        EXPECT_FLOAT_EQ(bread.burnUpSeconds, seconds);
        Steps(7.1f);  // baked
        ASSERT_EQ(bread.matureType, ladle::MatureType::Mature);
        Steps(seconds - 0.2f);
        EXPECT_EQ(bread.matureType, ladle::MatureType::Mature) << seconds;
        Steps(0.3f);
        EXPECT_EQ(bread.matureType, ladle::MatureType::Pasty) << seconds;
    }
}

TEST_F(EventKitchenTest, ADishsContainerGoesOnOnceWhateverTheLevelsOfItsIngredientsAndIsChargedOnceWhenThrownAway) {
    RecordingDriver& driver = StartLevel(1);  // a coins level
    driver.targetNum = 20;
    ladle::Activity1FoodPlant& dish = MakePlate("Dish");
    EXPECT_FALSE(dish.AddingAccessories(31, 2));  // the topping waits for the main ingredient
    ASSERT_TRUE(dish.AddingAccessories(30, 1));
    ASSERT_TRUE(dish.AddingAccessories(31, 2));
    const auto containers = std::count_if(dish.groupList.begin(), dish.groupList.end(),
                                          [](const ladle::ShopUpgradeData* row) { return row->group_id == 4; });
    EXPECT_EQ(containers, 1);
    EXPECT_EQ(dish.groupList.size(), 3u);
    dish.DropLitter();
    // Half of each row, rounded down: container 6 -> 3, main 4 -> 2, topping 5 -> 2.
    EXPECT_EQ(driver.targetNum, 13);
}

TEST_F(EventKitchenTest, FoodReadyAtOnceInTheEventKitchenGoesStraightToAWaitingCustomerUnderAutomaticService) {
    for (bool automatic : {false, true}) {
        RecordingDriver& driver = StartLevel(1);
        SeatCustomers(3);
        driver.automaticService = automatic;
        auto& machine = MakeStation<CountingStation>(27, "DrinkMachine");
        ladle::Activity1FoodPlant& cup = MakePlate("Cup");
        cup.Production(&machine, 21, 1);
        // The restaurant row takes 5 s; the event row has no time: the drink is done as it is poured.
        EXPECT_EQ(cup.matureType, automatic ? ladle::MatureType::Used : ladle::MatureType::Mature) << automatic;
        EXPECT_FALSE(cup.imgTimeBack && cup.imgTimeBack->GetNode().ActiveSelf());
    }
}

TEST_F(EventKitchenTest, APauseHoldsTheCookingTimerAndTheRestCountsOnAfterIt) {
    RecordingDriver& driver = StartLevel(1);
    ladle::Activity1FoodPlant& bread = Bake(MakeStation(28, "Pot"));
    Steps(2);
    driver.GamePauseRestart(true);
    Steps(10);
    EXPECT_EQ(bread.matureType, ladle::MatureType::Production);
    EXPECT_NEAR(bread.timer, 2, 0.05f);
    driver.GamePauseRestart(false);
    Steps(4.9f);
    EXPECT_EQ(bread.matureType, ladle::MatureType::Production);
    Steps(0.2f);
    EXPECT_EQ(bread.matureType, ladle::MatureType::Mature);
}

TEST_F(EventKitchenTest, ADrinkMachinePoursItsFirstCupsOneAndEightTenthsSecondsAfterItsSetUpWhenStillShown) {
    StartLevel(1);
    auto& shown = MakeStation<CountingStation>(27, "Shown");
    auto& hidden = MakeStation<CountingStation>(27, "Hidden");
    shown.StartFirstDrinks();
    hidden.StartFirstDrinks();
    hidden.GetNode().SetActive(false);
    Steps(1.7f);
    EXPECT_EQ(shown.refills, 0);
    Steps(0.2f);
    EXPECT_EQ(shown.refills, 1);
    EXPECT_EQ(hidden.refills, 0);
}

TEST_F(EventKitchenTest, TheCafesDrinkMachinePoursNoFirstCupsWhileATutorialStepShowsAtItsSetUp) {
    RecordingDriver& driver = StartLevel(1);
    auto& other = MakeStation<CountingStation>(27, "Other");
    auto& cafe = MakeStation<CountingStation>(27, "Cafe");
    cafe.PourAfterTutorialOnly();
    driver.tutorial = true;
    other.StartFirstDrinks();
    cafe.StartFirstDrinks();
    driver.tutorial = false;
    Steps(2);
    EXPECT_EQ(other.refills, 1);
    EXPECT_EQ(cafe.refills, 0);
    cafe.StartFirstDrinks();
    Steps(2);
    EXPECT_EQ(cafe.refills, 1);
}

TEST_F(EventKitchenTest, AMachinesTapAreaPassesTapsOnAndShowsTheMachineOnlyOnceTheMachineHasItsRow) {
    StartLevel(1);
    for (bool setUp : {false, true}) {
        engine::Node& station = Root().AddChild(setUp ? "SetUp" : "NotSetUp");
        auto& machine = station.AddChild("Machine").Add<CountingStation>();
        machine.groupId = 28;
        if (setUp) machine.Init(1, 1);
        engine::Node& area = station.AddChild("Area");
        auto& image = area.Add<engine::Image>();
        auto& button = area.Add<engine::Button>();
        area.Add<ladle::ActivityEventTools>();
        app_.Frame(0.02f);
        EXPECT_EQ(image.SpriteName(), setUp ? "shop1/Pot_1" : "") << setUp;
        button.onClick.Invoke();
        EXPECT_EQ(machine.taps, 1) << setUp;
    }
}

}  // namespace
}  // namespace eventtest
