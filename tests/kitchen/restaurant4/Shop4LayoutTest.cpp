// Restaurant 4's scene as shipped, with its level driver left out: every place the kitchen looks up is there
// with the exact number of children that marks it free, and the kitchen reads well when fully upgraded with
// every dish of the menu at its done look on its board, rack or tap. Set LADLE_SHOP4_SHOTS to a folder to keep
// the pictures (one per round of dishes); otherwise they go to the test's own folder.
#include "app/Game.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>

namespace {

constexpr int Shop = 4;
constexpr int FullLevel = 3;

/// Stands in for the level driver, so that the kitchen stays as the scene ships it.
class NoDriver final : public engine::Component {};

class Shop4Layout : public servicetest::ServiceTest {
protected:
    Shop4Layout() {
        ladle::RegisterGameComponents(app_.Components());
        app_.Components().Register<NoDriver>("Shop4Manager");
        Tables();
        app_.Scenes().SetFactory([this](const std::string& name) { return app_.Builder().BuildScene(name); });
        EnterScene("004-GameShop4");
        root_ = app_.Scenes().Current().Find("Shop4");
        content_ = root_ ? root_->Find("Content") : nullptr;
    }

    engine::Node& At(const std::string& path) {
        engine::Node* node = content_ ? content_->Find(path) : nullptr;
        if (!node) throw std::runtime_error("Content/" + path + " is missing");
        return *node;
    }

    /// Puts a dish on a place the way the kitchen draws it: a copy of its pool template whose images, in child
    /// order, show the dish's layers at the given level.
    engine::Node& Serve(const std::string& place, const std::string& plate, const ladle::FoodData& dish) {
        engine::Node& copy = At(place).Adopt(app_.Builder().Instantiate(std::string("Shop4/") + plate));
        std::vector<engine::Image*> images;
        for (const auto& child : copy.Children())
            if (auto* image = child->Get<engine::Image>()) {
                images.push_back(image);
                child->SetActive(false);
            }
        const std::vector<std::string> layers = ladle::SplitCell(dish.img_hierarchy, ",");
        EXPECT_LE(layers.size(), images.size()) << plate << " has too few images for dish " << dish.id;
        for (size_t i = 0; i < layers.size() && i < images.size(); ++i) {
            std::string name = layers[i];
            if (const auto at = name.find("{0}"); at != std::string::npos)
                name.replace(at, 3, std::to_string(FullLevel));
            images[i]->SetSprite(name);
            images[i]->SetNativeSize();
            images[i]->GetNode().SetActive(true);
        }
        return copy;
    }

    engine::Node* root_ = nullptr;
    engine::Node* content_ = nullptr;
};

// What the kitchen classes look up under "Content", and how many children each place holds while free.
TEST_F(Shop4Layout, EveryPlaceIsWhereTheKitchenLooksWithItsFreeChildCount) {
    ASSERT_NE(content_, nullptr);
    for (const char* station :
         {"Drinks/DrinksObj", "IceCreamCompose", "Cream", "Chocolate", "Oven/OvenMachine", "Strawberry_4", "Eggroll",
          "Blueberry", "PancakeCompose", "IceCream/IceCreamObj", "Pancake/PancakeObj", "Drinks/DrinksObj2",
          "Drinks/DrinksObj3", "Oven/OvenMachine/TimerBack/Timer", "Oven/OvenMachine/TimerBack/TimerLight",
          "Oven/OvenMachine/Prop", "Trash/Cover"})
        EXPECT_NO_THROW(At(station)) << station;
    EXPECT_NE(At("Oven/OvenMachine/OvenAnim").Get<engine::Rig>(), nullptr);
    EXPECT_NE(At("Strawberry_4/Image").Get<engine::Image>(), nullptr);
    EXPECT_NE(At("Blueberry/Image").Get<engine::Image>(), nullptr);

    const struct {
        const char* parent;
        size_t children;
    } places[] = {
        {"Drinks/EventClick", 0}, {"Oven", 0},           {"IceCream/IceCreamObj", 1}, {"Pancake/PancakeObj", 1},
        {"IceCreamCompose", 2},   {"PancakeCompose", 2},
    };
    for (const auto& place : places)
        for (int n = 1; n <= 3; ++n) {
            const std::string path = fmt::format("{}/Point{}", place.parent, n);
            ASSERT_NO_THROW(At(path)) << path;
            EXPECT_EQ(At(path).Children().size(), place.children) << path;
            EXPECT_TRUE(At(path).ActiveInHierarchy()) << path;
        }
    for (const char* board : {"IceCreamCompose", "PancakeCompose"})
        for (int n = 1; n <= 3; ++n)
            EXPECT_NE(At(fmt::format("{}/Point{}/img", board, n)).Get<engine::Image>(), nullptr) << board << n;
}

TEST_F(Shop4Layout, TheFullyUpgradedKitchenWithEveryDishDone) {
    ASSERT_NE(content_, nullptr);
    // Fully upgraded stations, as their level-3 rows draw them.
    for (const char* path : {"Drinks/DrinksObj", "Drinks/DrinksObj2", "Drinks/DrinksObj3"})
        At(path).Get<engine::Image>()->SetSprite("shop4kit/DrinkMachine_3");
    for (int n = 1; n <= 3; ++n) {
        At(fmt::format("IceCream/IceCreamObj/Point{}", n)).Get<engine::Image>()->SetSprite("shop4kit/IceBowl_3");
        At(fmt::format("Pancake/PancakeObj/Point{}", n)).Get<engine::Image>()->SetSprite("shop4kit/Pan_3");
        At(fmt::format("IceCreamCompose/Point{}/img", n)).Get<engine::Image>()->SetSprite("shop4kit/Cup_3");
        At(fmt::format("PancakeCompose/Point{}/img", n)).Get<engine::Image>()->SetSprite("shop4kit/Plate_3");
    }
    for (const char* tub : {"Cream", "Chocolate", "Eggroll"})
        At(tub).Get<engine::Image>()->SetSprite(
            fmt::format("shop4kit/Tub_{}_3", std::string(tub) == "Eggroll" ? "Wafer" : tub));
    At("Strawberry_4/Image").Get<engine::Image>()->SetSprite("shop4kit/Tub_Strawberry_3");
    At("Blueberry/Image").Get<engine::Image>()->SetSprite("shop4kit/Tub_Blueberry_3");
    At("Oven/OvenMachine/OvenAnim").Get<engine::Rig>()->SetSkin("lv3");

    // The menu, by where each dish is made up.
    std::vector<const ladle::FoodData*> sundaes, pancakes;
    const ladle::FoodData* shake = nullptr;
    const ladle::FoodData* tiramisu = nullptr;
    for (const ladle::FoodData* dish : ladle::GameData::Instance().GetAllFoodData(Shop)) {
        if (dish->ingredients_group1 == "48") sundaes.push_back(dish);
        if (dish->ingredients_group1 == "57") pancakes.push_back(dish);
        if (dish->ingredients_group1 == "47") shake = dish;
        if (dish->ingredients_group1 == "55") tiramisu = dish;
    }
    ASSERT_EQ(sundaes.size(), 8u);
    ASSERT_EQ(pancakes.size(), 4u);
    ASSERT_TRUE(shake && tiramisu);
    for (int n = 1; n <= 3; ++n) {
        Serve(fmt::format("Drinks/EventClick/Point{}", n), "DrinkDone4", *shake).Find("TimerBack")->SetActive(false);
        Serve(fmt::format("Oven/Point{}", n), "Tiramisu", *tiramisu);
        // Done food waiting in the pots, the ice cream where the bowl holds it.
        engine::Node& scoop = Serve(fmt::format("IceCream/IceCreamObj/Point{}", n), "FoodPlateMake4", *sundaes[0]);
        scoop.SetAnchoredPosition({-11, 0});
        scoop.Find("TimerBack")->SetActive(false);
        Serve(fmt::format("Pancake/PancakeObj/Point{}", n), "FoodPlateMake4", *pancakes[0])
            .Find("TimerBack")
            ->SetActive(false);
    }

    const char* wanted = std::getenv("LADLE_SHOP4_SHOTS");
    const std::filesystem::path folder = wanted ? std::filesystem::path(wanted) : dir_.path / "shots";
    std::filesystem::create_directories(folder);
    ASSERT_NE(app_.GetRenderer(), nullptr);
    // Three glasses and three plates a round, until every sundae and every pancake dish has been shown.
    for (size_t round = 0; round * 3 < sundaes.size(); ++round) {
        std::vector<engine::Node*> shown;
        for (size_t n = 0; n < 3; ++n) {
            const size_t s = round * 3 + n;
            if (s < sundaes.size())
                shown.push_back(&Serve(fmt::format("IceCreamCompose/Point{}", n + 1), "FoodPlate4", *sundaes[s]));
            if (s < pancakes.size())
                shown.push_back(&Serve(fmt::format("PancakeCompose/Point{}", n + 1), "FoodPlate4_2", *pancakes[s]));
        }
        app_.Frame(0.02f);
        const std::filesystem::path shot = folder / fmt::format("shop4-kitchen-{}.png", round + 1);
        ASSERT_TRUE(app_.GetRenderer()->SaveScreenshot(shot));
        EXPECT_GT(std::filesystem::file_size(shot), 10000u);
        for (engine::Node* dish : shown)
            dish->Destroy();
        app_.Frame(0.02f);
    }
}

}  // namespace
