/*
 * Gives tests a running kitchen whose level is replaced by settable fields and recording lists.
 * The fixture constructors load the tables, register the plate templates with the pool, put the
 * level on a root node and hang the scene's kitchen under it, in that order. A test then sets
 * fields of the level, taps stations and runs steps; the kitchen reads its answers from the level,
 * and its reports end up in the level's vectors and counters. MachinesTest writes its own rows and
 * needs StartKitchen before the first tap, while RestaurantKitchenTest uses the tables as they
 * are.
 */
#pragma once
// Restaurant 1's kitchen on a headless App: the real kitchen layout and plate templates, small tables of our
// own (one restaurant, groups 21 to 29), and a stand-in level that records what the kitchen reports.

#include "app/Game.h"
#include "engine/core/App.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/services/SoundData.h"
#include "foundation/services/SoundManager.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/BaseFoodPlate.h"
#include "kitchen/KitchenLevel.h"
#include "restaurants/Shop1Kitchen.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace machinestest {

/// The kitchen of a restaurant's or an event restaurant's scene ("Content" under its first root), with the classes
/// that scene names on it; the rest of the scene is dropped before anything in it starts.
inline std::unique_ptr<engine::Node> SceneKitchen(engine::App& app, const std::string& scene) {
    // BuildScene hands over the roots, and only the first is searched. Detach takes the kitchen
    // out of it, and the remaining nodes go with the local vector when the function returns.
    auto roots = app.Builder().BuildScene(scene);
    engine::Node* kitchen = roots.empty() ? nullptr : roots.front()->Find("Content");
    if (!kitchen) {
        // ADD_FAILURE is used because the ASSERT macros need a function returning void; it marks
        // the test as failed and goes on, so the caller receives null.
        ADD_FAILURE() << scene << " has no kitchen";
        return nullptr;
    }
    return kitchen->Detach();
}

/// The level the kitchen asks, with every answer settable and every report counted.
class StandInLevel final : public engine::Component, public ladle::KitchenLevel {
public:
    bool IsPaused() const override { return paused; }
    bool IsSettled() const override { return settled; }
    engine::Event<bool>& PauseEvent() override { return pauseEvent; }
    const ladle::GameData::List<ladle::FoodData>& Foods() const override { return foods; }
    const ladle::GameData::List<ladle::ShopUpgradeData>& UpgradeRows() const override { return rows; }
    // Looks the row up in the loaded tables by the restaurant field, not in the rows list, so that
    // field has to be right before a station is started.
    const ladle::ShopUpgradeData* UpgradeRow(int groupId, int level) const override {
        return ladle::GameData::Instance().GetShopUpgradeData(restaurant, groupId, level);
    }
    int IngredientLevel(int, int) const override { return 1; }
    const ladle::FoodData* FoodById(int id) const override {
        auto it = std::find_if(foods.begin(), foods.end(), [id](const ladle::FoodData* f) { return f->id == id; });
        return it == foods.end() ? nullptr : *it;
    }
    int GroupLevel(int) const override { return 1; }
    void ReportProgress(int, int) override {}
    float MachineTime(const ladle::ShopUpgradeData& row) const override { return static_cast<float>(row.seconds); }
    // The tutorial time applies only with the tutorial on and a value above 0: a roaster row of 4
    // s gives 4 while tutorialCookingTime is 0, and 1.5 once it is set to 1.5.
    float CookingTime(const ladle::ShopUpgradeData& row) const override {
        return tutorial && tutorialCookingTime > 0 ? tutorialCookingTime : static_cast<float>(row.seconds);
    }
    float BurnTime(const ladle::ShopUpgradeData&, const ladle::BaseMachineTools*) const override { return burnTime; }
    bool QuickCooker() const override { return quickCooker; }
    bool Thermostat() const override { return thermostat; }
    bool AutomaticService() const override { return false; }
    bool DoubleScore() const override { return false; }
    bool TutorialRunning() const override { return tutorial; }
    bool IsNewGoods(int) const override { return newGoods; }
    bool CanDiscard(int groupId) const override { return discardable.contains(groupId); }
    void FoodBurnt(engine::Node& where) override { burntAt.push_back(where.Name()); }
    void MarkDiscarded() override { ++discards; }
    // Kept apart from the discards counter, so a test can tell food that cost money from food that
    // was also counted as thrown away.
    void FoodDiscarded(int cost, engine::vec3) override { costs.push_back(cost); }
    // Records the offer and leaves the plate alone, so a test can tap the same plate again.
    // isPlayerSound is an output: true for a tap, false for an automatic offer.
    void OfferFood(const std::vector<const ladle::ShopUpgradeData*>& offered, ladle::BaseFoodPlate* plate,
                   bool& isPlayerSound, bool automatic) override {
        isPlayerSound = !automatic;
        offers.push_back(offered.size());
        (void)plate;
    }
    void FoodReadyInTutorial() override { ++tutorialReady; }
    engine::Node* CreateSkillFigure(const std::string&) override {
        engine::Node& figure = GetNode().AddChild("Figure");
        figure.SetPosition(engine::vec3{-300, 300, 0});
        ++figures;
        return &figure;
    }

    bool paused = false, settled = false, quickCooker = false, thermostat = false, tutorial = false, newGoods = false;
    float burnTime = 10;
    /// The cooking time of the tutorial step shown, when above 0.
    float tutorialCookingTime = 0;
    int restaurant = 1;
    std::set<int> discardable{22};
    engine::Event<bool> pauseEvent;
    ladle::GameData::List<ladle::FoodData> foods;
    ladle::GameData::List<ladle::ShopUpgradeData> rows;
    std::vector<std::string> burntAt;
    std::vector<int> costs;
    std::vector<size_t> offers;
    int discards = 0, tutorialReady = 0, figures = 0;
};

class MachinesTest : public servicetest::ServiceTest {
protected:
    MachinesTest() {
        // The component classes are registered before any template or scene is built, since both
        // are made of them, and the rows are written before Tables() loads them.
        ladle::RegisterGameComponents(app_.Components());
        Write("ShopUpgradeData", UpgradeRows());
        Write("FoodData", FoodRows());
        Tables();
        EXPECT_TRUE(ladle::SoundData::Init());
        ladle::SoundManager::Instance().Init();
        ladle::ResourcesManager::Instance().Init();
        ladle::PoolManager& pool = ladle::PoolManager::Instance();
        // The pool key is the bare name while the template is found under "Shop1/". Plates go back
        // to the pool by the name of their node, so the two names must agree.
        for (const char* key : {"FoodPlateMake1", "DrinkDone1", "BreadObj"})
            pool.Register(key, app_.Builder().Instantiate(std::string("Shop1/") + key), 0);
        EnterScene("Kitchen");
        engine::Scene& scene = app_.Scenes().Current();
        engine::Node& root = scene.CreateRoot("Shop1");
        // The level goes on the root before the kitchen is adopted below it, so the kitchen's
        // classes find a level above them as soon as they look for one.
        level = &root.Add<StandInLevel>();
        level->foods = ladle::GameData::Instance().GetAllFoodData(1);
        level->rows = ladle::GameData::Instance().GetShopUpgradeDatas(1);
        content = &root.Adopt(SceneKitchen(app_, "004-GameShop1"));
    }

    /// A row of group `group` at `level` of restaurant 1 over the record's defaults.
    static std::string Row(int id, int group, int level, int produce, int number, int seconds, int price, int burning,
                           const std::string& raw = "shop1/Bread_Raw", const std::string& cooked = "shop1/Bread_Done") {
        // Doubled braces are literal ones in fmt. The values follow the order of the JSON keys,
        // not that of the parameters: level and price are filled in before number and seconds.
        // Row(id, 28, 2, 22, 3, 4, 0, 0) is level 2 of the pots: 3 of them, 4 s each, producing
        // group 22.
        return fmt::format(
            R"({{"id": {}, "chapter_id": 1, "chapter_activity_id": 0, "chapter_holiday_id": 0, "group_id": {},)"
            R"( "name_id": 0, "name_note": "", "type": 1, "produceId": {}, "level_max": 3, "level": {}, "price": {},)"
            R"( "upgrade_gold": 0, "number": {}, "seconds": {}, "seconds_activity": 0, "number1": 0, "seconds1": 0,)"
            R"( "clicks": 0, "burning": {}, "img_idle": "-1", "img_raw": "{}",)"
            R"( "img_cooked": "{}", "img_burned": "shop1/Bread_Burnt", "img_FoodProcessing_1": "",)"
            R"( "img_FoodProcessing_2": "", "img_food": "", "img_upgrade": "", "unlock_conditions": 0,)"
            R"( "unlock_activity_conditions": 0, "unlock_holiday_conditions": 0, "effect_id": "", "Audio_id": ""}})",
            id, group, produce, level, price, number, seconds, burning, raw, cooked);
    }
    static std::string UpgradeRows() {
        std::vector<std::string> rows;
        int id = 1;
        for (int level = 1; level <= 3; ++level) {
            rows.push_back(
                Row(id++, 21, level, 0, 0, 0, 4, 0, "shop1/Drink_Cup_Empty", fmt::format("shop1/Drink_{}", level)));
            rows.push_back(Row(id++, 22, level, 0, 0, 0, 7, 1));  // bread: burns
            for (int topping = 23; topping <= 26; ++topping)
                rows.push_back(Row(id++, topping, level, 0, 0, 0, 5, 0));
            rows.push_back(Row(id++, 27, level, 21, level, 2, 0, 0));      // drink machine: one place a level
            rows.push_back(Row(id++, 28, level, 22, level + 1, 4, 0, 0));  // roaster pots: 2, 3, 4 of them
            rows.push_back(Row(id++, 29, level, 0, level + 1, 0, 0, 0));   // bread box: 2, 3, 4 plates
        }
        rows.push_back(Row(id++, 4, 1, 0, 0, 0, 3, 0));  // a dish's container
        std::string out = "[";
        for (size_t i = 0; i < rows.size(); ++i) {
            if (i) out += ",\n";
            out += rows[i];
        }
        out += "]";
        return out;
    }
    // Group and layer lists are comma-separated strings, and "-1" stands for none. The layers name
    // one picture for each ingredient in the same order, with the container's picture given apart.
    static std::string Dish(int id, const char* group1, const char* group2, const char* layers,
                            const char* container = "-1", const char* containerLayer = "-1") {
        return fmt::format(R"({{"id": {}, "chapter": 1, "chapter_activity": 0, "chapter_holiday": 0, "foodname": "",)"
                           R"( "ingredients_group1": "{}", "ingredients_group2": "{}", "group_container": "{}",)"
                           R"( "img_container": "{}", "img_hierarchy": "{}", "needfoodImg": "", "size": ""}})",
                           id, group1, group2, container, containerLayer, layers);
    }
    static std::string FoodRows() {
        // The {0} in the drink's layer survives, because fmt does not look for fields inside its
        // arguments. In groups, bread 22 goes with 23 and 25 or with 24, and 26 stands on
        // container 4 without bread.
        return fmt::format("[{},\n{},\n{},\n{}]", Dish(21, "21", "-1", "shop1/Drink_{0}"),
                           Dish(1, "22", "23,25", "shop1/Bread_Done,shop1/Top_Strawberry,shop1/Top_Cream"),
                           Dish(2, "22", "24", "shop1/Bread_Done,shop1/Top_Jam"),
                           Dish(3, "26", "-1", "shop1/Top_Chocolate", "4", "shop1/Plate"));
    }

    /// Starts the stations as the level does at its start.
    void StartKitchen(int drinkLevel = 1, int potLevel = 1, int boxLevel = 1) {
        // The levels pick the rows: the defaults open one drink place, two pots and two box
        // plates, while StartKitchen(3, 2, 3) opens three, three and four.
        Group().Init(potLevel, 1);
        Station("BubbleMachine/DrinksObj").Init(drinkLevel, 1);
        Station("BreadBox").Init(boxLevel, 1);
        for (const char* topping : {"Strawberry", "StrawberryJam", "Cream", "Chocolates"})
            Station(topping).Init(1, 1);
    }
    ladle::Shop1MachineController& Group() const {
        return *content->Find("Roaster/BigEggBread")->Get<ladle::Shop1MachineController>();
    }
    ladle::Shop1MachineTools& Station(const std::string& path) const {
        return *content->Find(path)->Get<ladle::Shop1MachineTools>();
    }
    ladle::Shop1MachineTools& Pot(int n) const { return Station(fmt::format("Roaster/BigEggBread/Pot{}", n)); }
    /// The plate on a pot, a drink point or a bread-box point, or null.
    ladle::BaseFoodPlate* PlateOn(const std::string& path) const {
        // Only direct children are looked at, and those without a plate, such as a pot's own
        // pictures, are passed over. Null also comes back for a path that does not exist, so a
        // mistyped path looks like an empty point.
        engine::Node* node = content->Find(path);
        if (!node) return nullptr;
        for (int i = 0; i < node->ChildCount(); ++i)
            if (auto* plate = node->Child(i).Get<ladle::BaseFoodPlate>()) return plate;
        return nullptr;
    }
    /// Runs fixed steps of 0.02 s for this long (frames of 0.02 s).
    void Steps(float seconds) {
        // The slack of 0.0001 keeps rounding in the summed t from adding a frame: Steps(0.02f)
        // runs one frame and Steps(1) runs fifty.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            app_.Frame(0.02f);
    }

    StandInLevel* level = nullptr;
    engine::Node* content = nullptr;
};

/// Restaurant `restaurant`'s shipped kitchen (SceneKitchen), tables and pooled templates (under "Shop{N}/") on the
/// stand-in level: what the restaurants' kitchen tests share.
class RestaurantKitchenTest : public servicetest::ServiceTest {
protected:
    RestaurantKitchenTest(int restaurant, const std::vector<std::string>& pooled, std::set<int> discardable = {}) {
        ladle::RegisterGameComponents(app_.Components());
        Tables();
        EXPECT_TRUE(ladle::SoundData::Init());
        ladle::SoundManager::Instance().Init();
        ladle::ResourcesManager::Instance().Init();
        for (const std::string& key : pooled)
            ladle::PoolManager::Instance().Register(
                key, app_.Builder().Instantiate(fmt::format("Shop{}/{}", restaurant, key)), 0);
        EnterScene("Kitchen");
        engine::Node& root = app_.Scenes().Current().CreateRoot(fmt::format("Shop{}", restaurant));
        level = &root.Add<StandInLevel>();
        level->restaurant = restaurant;
        // An empty set leaves the default in place, so group 22 stays discardable; a test that
        // wants none has to clear the field itself.
        if (!discardable.empty()) level->discardable = std::move(discardable);
        level->foods = ladle::GameData::Instance().GetAllFoodData(restaurant);
        level->rows = ladle::GameData::Instance().GetShopUpgradeDatas(restaurant);
        content = &root.Adopt(SceneKitchen(app_, fmt::format("004-GameShop{}", restaurant)));
    }

    /// The level driver `Manager` over this kitchen, its machines bound; it stays inactive, so it starts nothing.
    template <class Manager>
    Manager* BindDriver() {
        engine::Node& node = app_.Scenes().Current().CreateRoot("Driver");
        node.SetActive(false);
        Manager* driver = &node.Add<Manager>();
        content->SetParent(&node);
        driver->InitMachineTools();
        content->SetParent(&level->GetNode());
        return driver;
    }

    /// The first plate on or below `path`, or null.
    ladle::BaseFoodPlate* PlateOn(const std::string& path) const {
        engine::Node* node = content->Find(path);
        // Unlike the lookup in MachinesTest, this searches the whole subtree, so the path of a
        // station returns the first plate on any of its points.
        return node ? node->GetInChildren<ladle::BaseFoodPlate>() : nullptr;
    }
    /// The upgrade groups a plate has taken in.
    static std::set<int> Groups(const ladle::BaseFoodPlate* plate) {
        std::set<int> out;
        for (const ladle::ShopUpgradeData* row : plate->groupList)
            out.insert(row->group_id);
        return out;
    }
    const ladle::FoodData* Dish(int id) const { return level->FoodById(id); }
    /// Runs fixed steps of 0.02 s for this long.
    void Steps(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            app_.Frame(0.02f);
    }

    StandInLevel* level = nullptr;
    engine::Node* content = nullptr;
};

}  // namespace machinestest
