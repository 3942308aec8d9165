// Restaurant 3's kitchen as shipped: every place the restaurant binds is where it looks and is free by its
// number of children, the machines' rigs carry the skins and clips they are played with, and the counter fully
// upgraded, with every dish of the menu at its done look, lies on the screen. Set LADLE_SHOP3_SHOTS to a folder
// to write the pictures, on the ordinary and the holiday street.
#include "app/Game.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "tests/foundation/services/ServiceFixture.h"
#include "tests/kitchen/machines/MachinesFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using namespace ladle;

namespace {

constexpr int Shop = 3;

class Shop3Layout : public servicetest::ServiceTest {
protected:
    Shop3Layout() {
        Tables();
        ResourcesManager::Instance().Init();
        SetUpGame(app_, {});
    }

    /// The scene's look without its driver: street, floor, counter and kitchen under a canvas.
    engine::Node& BuildScene() {
        app_.Scenes().SetFactory([this](const std::string&) {
            std::vector<std::unique_ptr<engine::Node>> roots;
            auto shop = std::make_unique<engine::Node>("Shop3");
            shop->Add<engine::Canvas>();
            engine::Node& street = shop->AddChild("BackGround");
            street.Add<engine::Image>().SetSprite("shop3/Street");
            street.SetSize({1600, 400});
            engine::Node& floor = shop->AddChild("Floor");
            floor.Add<engine::Image>().SetSprite("shop3/Floor");
            floor.SetSize({1600, 330});
            floor.SetAnchoredPosition({0, -195});
            engine::Node& desk = shop->AddChild("Desktop");
            desk.Add<engine::Image>().SetSprite("shop3/Counter");
            desk.SetSize({1600, 60});
            desk.SetAnchoredPosition({0, -20});
            shop->Adopt(machinestest::SceneKitchen(app_, "004-GameShop3"));
            roots.push_back(std::move(shop));
            return roots;
        });
        app_.Scenes().Load("004-GameShop3");
        app_.Frame(1.0f / 60);
        engine::Node* content = nullptr;
        for (const auto& root : app_.Scenes().Current().Roots())
            if (root->Name() == "Shop3") content = root->Find("Content");
        EXPECT_NE(content, nullptr);
        return *content;
    }

    const ShopUpgradeData* Row(int group, int level) {
        for (const ShopUpgradeData* row : GameData::Instance().GetShopUpgradeDatas(Shop))
            if (row->group_id == group && row->level == level) return row;
        ADD_FAILURE() << "no row of group " << group << " at level " << level;
        return nullptr;
    }

    /// Lays a dish's layers at `level` into a copy of `plate` on `point`, as the dish draws them.
    void Serve(engine::Node& point, const char* plate, const FoodData& dish, int level) {
        engine::Node& food = point.Adopt(app_.Builder().Instantiate(plate));
        std::vector<engine::Image*> images;
        for (const auto& child : food.Children())
            if (auto* image = child->Get<engine::Image>(); image && child->Name() != "TimerBack") {
                images.push_back(image);
                child->SetActive(false);
            }
        const std::vector<std::string> layers = SplitCell(dish.img_hierarchy, ",");
        ASSERT_LE(layers.size(), images.size()) << dish.id;
        for (std::size_t i = 0; i < layers.size(); ++i) {
            std::string name = layers[i];
            if (auto at = name.find("{0}"); at != std::string::npos)
                name = fmt::format("{}{}{}", name.substr(0, at), level, name.substr(at + 3));
            EXPECT_TRUE(ResourcesManager::Instance().GetSprite(name)) << dish.id << ": " << name;
            images[i]->GetNode().SetActive(true);
            images[i]->SetSprite(name);
            images[i]->SetNativeSize();
        }
        if (engine::Node* timer = food.Find("TimerBack")) timer->SetActive(false);
    }
};

TEST_F(Shop3Layout, EveryPlaceIsWhereTheRestaurantLooksAndFreeByItsChildren) {
    engine::Node& content = BuildScene();
    // Path under "Content", then the number of children that makes it free.
    const std::map<std::string, std::size_t> places = {{"Drinks/EventClick/Point1", 0},
                                                       {"Drinks/EventClick/Point2", 0},
                                                       {"Drinks/EventClick/Point3", 0},
                                                       {"Barbecue/BarbecueObj/Point1", 1},
                                                       {"Barbecue/BarbecueObj/Point2", 1},
                                                       {"Barbecue/BarbecueObj/Point3", 1},
                                                       {"Sausage/SausageObj/Point1", 1},
                                                       {"Sausage/SausageObj/Point2", 1},
                                                       {"Sausage/SausageObj/Point3", 1},
                                                       {"BarbecueCompose/Point1", 2},
                                                       {"BarbecueCompose/Point2", 2},
                                                       {"BarbecueCompose/Point3", 2},
                                                       {"SausageCompose/Point1", 2},
                                                       {"SausageCompose/Point2", 2},
                                                       {"SausageCompose/Point3", 2},
                                                       {"FrenchFries/Point1", 0},
                                                       {"FrenchFries/Point2", 0},
                                                       {"FrenchFries/Point3", 0},
                                                       {"Oysters/Point1", 0},
                                                       {"Oysters/Point2", 0},
                                                       {"Oysters/Point3", 0}};
    for (const auto& [path, free] : places) {
        engine::Node* place = content.Find(path);
        ASSERT_NE(place, nullptr) << path;
        EXPECT_EQ(place->Children().size(), free) << path;
        EXPECT_TRUE(place->ActiveSelf()) << path;
    }
    // What the stations look up below themselves: boosters' marks go under "Prop", the timers are the frame and
    // its two children, the toppings and boards show their row's picture in a child image.
    for (const char* path :
         {"Drinks/DrinksObj", "Barbecue/BarbecueObj/Point1/Prop", "Sausage/SausageObj/Point3/Prop",
          "BarbecueCompose/Point2/img", "BarbecueCompose/Point2/Prop", "SausageCompose/Point1/img",
          "FrenchFries/FrenchFriesMachine/FrenchFriesAnim", "FrenchFries/FrenchFriesMachine/TimerBack/Timer",
          "FrenchFries/FrenchFriesMachine/TimerBack/TimerLight", "FrenchFries/FrenchFriesMachine/Prop",
          "Oysters/OystersMachine/OystersAnim", "Oysters/OystersMachine/TimerBack/Timer",
          "Oysters/OystersMachine/TimerBack/TimerLight", "Oysters/OystersMachine/Prop", "Onion/Image", "Rosemary/Image",
          "Pepper/Image", "MeatPaste/Image", "Trash/Cover"})
        EXPECT_NE(content.Find(path), nullptr) << path;
    // The level driver asks for the bin's lids by their bare names.
    for (const char* lid : {"Shop3_Trash_Open", "Shop3_Trash_Close"})
        EXPECT_TRUE(ResourcesManager::Instance().GetSprite(lid)) << lid;

    struct Machine {
        const char* path;
        std::vector<const char*> clips;
    };
    for (const Machine& machine :
         {Machine{"FrenchFries/FrenchFriesMachine/FrenchFriesAnim", {"idle", "youzha1", "youzha2", "youzha3"}},
          Machine{"Oysters/OystersMachine/OystersAnim", {"open", "idle"}}}) {
        auto* rig = content.Find(machine.path)->Get<engine::Rig>();
        ASSERT_NE(rig, nullptr) << machine.path;
        for (const char* clip : machine.clips)
            EXPECT_TRUE(rig->HasClip(clip)) << machine.path << " " << clip;
        for (int level = 1; level <= 3; ++level)
            rig->SetSkin(fmt::format("lv{}", level));  // an unknown skin is logged, and fails the test
    }
}

TEST_F(Shop3Layout, TheCounterFullyUpgradedShowsEveryDishOnTheScreen) {
    engine::Node& content = BuildScene();
    constexpr int Top = 3;
    // The stations at their last level.
    const auto show = [&](const std::string& path, int group) {
        const ShopUpgradeData* row = Row(group, Top);
        ASSERT_NE(row, nullptr);
        content.Find(path)->Get<engine::Image>()->SetSprite(row->img_idle);
    };
    show("Drinks/DrinksObj", 30);
    for (int i = 1; i <= 3; ++i) {
        show(fmt::format("Barbecue/BarbecueObj/Point{}", i), 33);
        show(fmt::format("BarbecueCompose/Point{}/img", i), 34);
        show(fmt::format("SausageCompose/Point{}/img", i), 39);
        content.Find(fmt::format("Sausage/SausageObj/Point{}", i))->Get<engine::Image>()->SetAlpha(0);
    }
    content.Find("Barbecue")->Get<engine::Image>()->SetSprite(Row(33, Top)->img_upgrade);
    content.Find("Sausage")->Get<engine::Image>()->SetSprite(Row(38, Top)->img_upgrade);
    for (const auto& [path, group] : std::vector<std::pair<const char*, int>>{
             {"Onion/Image", 35}, {"Rosemary/Image", 36}, {"Pepper/Image", 40}, {"MeatPaste/Image", 41}})
        show(path, group);
    for (const char* rig : {"FrenchFries/FrenchFriesMachine/FrenchFriesAnim", "Oysters/OystersMachine/OystersAnim"})
        content.Find(rig)->Get<engine::Rig>()->SetSkin("lv3");

    // Every dish of the menu at its done look: the compose dishes on the boards and trays (the fourth of each
    // on the grill or roller), the drinks, fries and oysters of each level on their places.
    std::map<int, const FoodData*> dishes;
    for (const FoodData* dish : GameData::Instance().GetAllFoodData(Shop))
        dishes[dish->id] = dish;
    ASSERT_EQ(dishes.size(), 11u);
    const std::vector<std::pair<std::string, int>> boards = {
        {"BarbecueCompose/Point1", 32}, {"BarbecueCompose/Point2", 33}, {"BarbecueCompose/Point3", 35},
        {"SausageCompose/Point1", 37},  {"SausageCompose/Point2", 38},  {"SausageCompose/Point3", 40}};
    for (const auto& [path, dish] : boards)
        Serve(*content.Find(path), "Shop3/FoodPlate3", *dishes.at(dish), Top);
    Serve(*content.Find("Barbecue/BarbecueObj/Point2"), "Shop3/FoodPlate3", *dishes.at(34), Top);
    Serve(*content.Find("Sausage/SausageObj/Point2"), "Shop3/FoodPlate3", *dishes.at(39), Top);
    for (int level = 1; level <= 3; ++level) {
        Serve(*content.Find(fmt::format("Drinks/EventClick/Point{}", level)), "Shop3/DrinkDone3", *dishes.at(31),
              level);
        Serve(*content.Find(fmt::format("FrenchFries/Point{}", level)), "Shop3/MatchingFood", *dishes.at(43), level);
        Serve(*content.Find(fmt::format("Oysters/Point{}", level)), "Shop3/MatchingFood", *dishes.at(45), level);
    }
    Run(1);  // the machines' clips settle

    // Everything of the kitchen lies within the narrowest screen, 1280 by 720 around the middle.
    const engine::Rect screen{-640, -360, 1280, 720};
    for (const engine::Image* image : content.GetAllInChildren<engine::Image>()) {
        if (!image->GetNode().ActiveInHierarchy() || image->Alpha() == 0) continue;
        const engine::Rect r = image->GetNode().WorldRect();
        EXPECT_GE(r.x, screen.x - 1) << image->GetNode().Path();
        EXPECT_LE(r.x + r.w, screen.x + screen.w + 1) << image->GetNode().Path();
        EXPECT_GE(r.y, screen.y - 1) << image->GetNode().Path();
    }
    if (const char* folder = std::getenv("LADLE_SHOP3_SHOTS")) {
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(app_.GetRenderer()->SaveScreenshot(std::filesystem::path(folder) / "shop3-counter.png"));
        // The holiday look of the street and the counter, as holiday levels show them.
        const ShopBgData* look = GameData::Instance().GetShopBgDataById(Shop);
        ASSERT_NE(look, nullptr);
        engine::Node& shop = *content.Parent();
        shop.Find("BackGround")->Get<engine::Image>()->SetSprite(look->holiday_bg);
        shop.Find("Desktop")->Get<engine::Image>()->SetSprite(look->holiday_desk);
        ASSERT_TRUE(app_.GetRenderer()->SaveScreenshot(std::filesystem::path(folder) / "shop3-counter-holiday.png"));
    }
}

}  // namespace
