// Restaurant 7's kitchen as laid out for its stations: every place its machines look up is there with the number
// of children that marks it free, and the whole kitchen photographed with every dish of the menu at its done look
// on the plates, pans and fountain. The picture goes to LADLE_SHOP7_SHOT when set (to look at), else a temporary
// file.
#include "app/Game.h"
#include "engine/animation/Rig.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "kitchen/ShopManager.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <fmt/format.h>

#include <cstdlib>
#include <string>
#include <vector>

using namespace ladle;

namespace {

constexpr int Shop = 7;

class Shop7Layout : public servicetest::ServiceTest {
protected:
    Shop7Layout() {
        RegisterGameComponents(app_.Components());
        Tables();
        EnterScene("Kitchen");
        // The restaurant's own scene without its HUD and seats, whose parts need a running level.
        for (auto& root : app_.Builder().BuildScene("004-GameShop7"))
            if (root->Name() == "Shop7") root_ = &app_.Scenes().Current().AdoptRoot(std::move(root));
        if (!root_) throw std::runtime_error("the scene has no root Shop7");
        root_->Find("Guests")->Destroy();
        // No level is played here: the driver stays out.
        if (auto* driver = root_->Get<ShopManager>()) driver->SetEnabled(false);
        // The street hangs from the top of the screen, as the level driver sets it.
        engine::Node* street = root_->Find("BackGround");
        street->SetAnchors({0.5f, 1.0f});
        street->SetAnchoredPosition({0, -0.5f * street->Size().y});
        content_ = root_->Find("Content");
    }

    engine::Node& At(const std::string& path) {
        engine::Node* node = content_->Find(path);
        if (!node) throw std::runtime_error("no " + path);
        return *node;
    }

    /// A pooled plate template put on a place, its layers drawn with the given sprites in child order.
    engine::Node& Put(const std::string& place, const char* plate, const std::vector<std::string>& layers) {
        engine::Node& node = At(place).Adopt(app_.Builder().Instantiate(std::string("Shop7/") + plate));
        std::size_t next = 0;
        for (const auto& child : node.Children()) {
            auto* image = child->Get<engine::Image>();
            if (!image || child->Name() == "TimerBack" || child->Name() == "Badge") continue;
            if (next < layers.size()) {
                image->SetSprite(layers[next++]);
                image->SetNativeSize();
                child->SetActive(true);
            } else {
                child->SetActive(false);
            }
        }
        if (engine::Node* timer = node.Find("TimerBack")) timer->SetActive(false);
        return node;
    }

    /// A dish's layers at an upgrade level, from its row.
    std::vector<std::string> Layers(int dish, int level) {
        const FoodData* row = GameData::Instance().GetFoodDataBy(Shop, dish);
        if (!row) throw std::runtime_error(fmt::format("no dish {}", dish));
        std::vector<std::string> names;
        for (const std::string& pattern : SplitCell(row->img_hierarchy, ",")) {
            const auto at = pattern.find("{0}");
            names.push_back(at == std::string::npos
                                ? pattern
                                : fmt::format("{}{}{}", pattern.substr(0, at), level, pattern.substr(at + 3)));
        }
        return names;
    }

    engine::Node* root_ = nullptr;
    engine::Node* content_ = nullptr;
};

TEST_F(Shop7Layout, EveryPlaceTheStationsLookUpIsFreeByItsChildCount) {
    struct Place {
        std::string path;
        std::size_t freeChildren;
    };
    std::vector<Place> places;
    for (int n = 1; n <= 3; ++n) {
        places.push_back({fmt::format("Drinks/EventClick/Point{}", n), 0});
        places.push_back({fmt::format("Lemon_Compose/Table/Point{}", n), 0});
        for (const char* pans : {"Snail", "Beef"})
            places.push_back({fmt::format("{}/Point{}", pans, n), 2});
        for (const char* board : {"Snail_Compose", "Oven_Compose", "Beef_Compose"})
            places.push_back({fmt::format("{}/Point{}", board, n), 2});
    }
    for (const Place& place : places) {
        engine::Node& node = At(place.path);
        EXPECT_EQ(node.Children().size(), place.freeChildren) << place.path;
        EXPECT_TRUE(node.ActiveInHierarchy()) << place.path;
    }
    // What the stations find by name below themselves.
    for (const char* path : {"Drinks/DrinksObj", "Snail/SnailObj", "Beef/BeefObj", "Egg/Image", "Butter/Image",
                             "Coriander/Image", "Oven/OvenMachine/OvenAnim", "Oven/OvenMachine/TimerBack/Timer",
                             "Oven/OvenMachine/Prop", "Lemon/LemonMachine/LemonAnim", "Lemon/LemonMachine/Knife",
                             "Lemon/LemonMachine/TimerBack/Timer", "Trash/Cover"})
        EXPECT_NE(content_->Find(path), nullptr) << path;
    for (const char* pans : {"Snail", "Beef"})
        for (int n = 1; n <= 3; ++n) {
            const std::string pan = fmt::format("{}/Point{}", pans, n);
            EXPECT_NE(At(pan).Find(std::string(pans) == "Snail" ? "Ovenware" : "Tool"), nullptr) << pan;
            EXPECT_NE(At(pan).Find("Prop"), nullptr) << pan;
        }
    for (const char* board : {"Snail_Compose", "Beef_Compose"})
        for (int n = 1; n <= 3; ++n)
            EXPECT_NE(At(fmt::format("{}/Point{}", board, n)).Find("img"), nullptr) << board;
    for (int n = 1; n <= 3; ++n)
        EXPECT_NE(At(fmt::format("Oven_Compose/Point{}", n)).Find("Plate"), nullptr);
    // The oven and the slicer find their plate places under their grandparent.
    EXPECT_EQ(At("Oven/OvenMachine").Parent()->Parent(), content_);
    EXPECT_EQ(At("Lemon/LemonMachine").Parent()->Parent(), content_);
}

TEST_F(Shop7Layout, TheKitchenWithEveryDishDoneIsDrawn) {
    // Fully upgraded, as the stations draw themselves at level 3.
    const std::vector<std::pair<std::string, std::string>> upgraded = {{"Drinks/DrinksObj", "Fountain_3"},
                                                                       {"Snail", "SnailGrill_3"},
                                                                       {"Beef", "Range_3"},
                                                                       {"Snail_Compose", "SnailCounter_3"},
                                                                       {"Oven_Compose", "BoardCounter_3"},
                                                                       {"Beef_Compose", "SteakCounter_3"},
                                                                       {"Egg/Image", "Eggs_3"},
                                                                       {"Butter/Image", "Butter_3"},
                                                                       {"Coriander/Image", "Herbs_3"},
                                                                       {"Lemon/LemonMachine/LemonAnim", "Slicer_3"}};
    for (const auto& [path, sprite] : upgraded)
        At(path).Get<engine::Image>()->SetSprite("shop7kit/" + sprite);
    for (int n = 1; n <= 3; ++n)
        At(fmt::format("Beef/Point{}/Tool", n)).Get<engine::Image>()->SetSprite("shop7kit/Skillet_3");
    At("Oven/OvenMachine/OvenAnim").Get<engine::Rig>()->SetSkin("lv3");
    // The fountain's three glasses, one of each level.
    for (int n = 1; n <= 3; ++n)
        Put(fmt::format("Drinks/EventClick/Point{}", n), "Shop7_Drink", Layers(793, n));
    // Snails and steaks in their pans: raw, done and burnt.
    Put("Snail/Point1", "Shop7_FoodPlateMake_Snail", {"shop7kit/Snail_Raw"});
    Put("Snail/Point2", "Shop7_FoodPlateMake_Snail", Layers(795, 3));
    Put("Snail/Point3", "Shop7_FoodPlateMake_Snail", {"shop7kit/Snail_Burnt"});
    Put("Beef/Point1", "Shop7_FoodPlateMake_Beef", {"shop7kit/Steak_Raw"});
    Put("Beef/Point2", "Shop7_FoodPlateMake_Beef", Layers(803, 2));
    Put("Beef/Point3", "Shop7_FoodPlateMake_Beef", {"shop7kit/Steak_Burnt"});
    // Every dish of the menu on the plates, at the levels the player meets them.
    Put("Snail_Compose/Point1", "Shop7FoodPlate", Layers(795, 1));
    Put("Snail_Compose/Point2", "Shop7FoodPlate", Layers(796, 2));
    Put("Snail_Compose/Point3", "Shop7FoodPlate", Layers(796, 3));
    Put("Oven_Compose/Point1", "Shop7FoodPlate", Layers(799, 1));
    Put("Oven_Compose/Point2", "Shop7FoodPlate", Layers(800, 2));
    Put("Oven_Compose/Point3", "Shop7FoodPlate", Layers(800, 3));
    Put("Beef_Compose/Point1", "Shop7FoodPlate", Layers(804, 1));
    Put("Beef_Compose/Point2", "Shop7FoodPlate", Layers(806, 2));
    Put("Beef_Compose/Point3", "Shop7FoodPlate", Layers(807, 3));
    for (int n = 1; n <= 3; ++n)
        Put(fmt::format("Lemon_Compose/Table/Point{}", n), "Shop7FoodPlate", Layers(805, n));
    At("Lemon/LemonMachine/Knife").SetActive(true);
    At("Oven/OvenMachine/TimerBack").SetActive(true);

    const char* wanted = std::getenv("LADLE_SHOP7_SHOT");
    const std::filesystem::path shot = wanted ? std::filesystem::path(wanted) : dir_.path / "shop7.png";
    ASSERT_NE(app_.GetRenderer(), nullptr);
    app_.Frame(0.02f);
    ASSERT_TRUE(app_.GetRenderer()->SaveScreenshot(shot));
    EXPECT_GT(std::filesystem::file_size(shot), 10000u);
}

}  // namespace
