// Restaurant 5's scene as its content lays it out, with its level driver idle: every place the kitchen
// binds is at its path with the number of children that makes it free, and with every dish done and on show
// (teas on the table, food in every pot, portions and pieces on the boards, a finished dish in every bowl,
// on every plate and on the stand) no two pieces of food cover each other and all stay on a 1280-wide screen.
// Set LADLE_SHOP5_SHOTS to a folder to write the pictures of it, on the everyday and the holiday street.
#include "app/Game.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "foundation/services/ResourcesManager.h"
#include "kitchen/ShopManager.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <utility>
#include <vector>

namespace {

class Shop5Layout : public servicetest::ServiceTest {
protected:
    Shop5Layout() {
        Tables();
        ladle::ResourcesManager::Instance().Init();
        ladle::RegisterGameComponents(app_.Components());
        // The scene's own roots without the level HUD, which needs a level driver to start.
        app_.Scenes().SetFactory([this](const std::string& name) {
            auto roots = app_.Builder().BuildScene(name);
            std::erase_if(roots, [](const auto& root) { return root->Name() == "GameUI"; });
            // The level driver stays idle: these tests lay dishes out by hand, with no level to start.
            for (const auto& root : roots)
                if (auto* driver = root->template Get<ladle::ShopManager>()) driver->SetEnabled(false);
            return roots;
        });
        EnterScene("004-GameShop5");
        shop_ = app_.Scenes().Current().Find("Shop5");
    }

    engine::Node* Kitchen(const std::string& path) const { return shop_ ? shop_->Find("Content/" + path) : nullptr; }

    /// Puts a pool template on a kitchen place showing `sprites` (its food, then its toppings) at native size, as
    /// the kitchen shows a dish.
    void Show(const std::string& place, const std::string& pool, const std::vector<std::string>& sprites) {
        engine::Node* point = Kitchen(place);
        ASSERT_NE(point, nullptr) << place;
        engine::Node& dish = point->Adopt(app_.Builder().Instantiate("Shop5/" + pool));
        for (const char* hidden : {"TimerBack", "cookingEffect", "pastyEffect"})
            if (engine::Node* part = dish.Find(hidden)) part->SetActive(false);
        const char* layers[] = {"imgFood", "Layer2", "Layer3"};
        ASSERT_LE(sprites.size(), std::size(layers));
        for (std::size_t i = 0; i < sprites.size(); ++i) {
            engine::Node* layer = dish.Find(layers[i]);
            ASSERT_NE(layer, nullptr) << pool << " has no " << layers[i];
            layer->SetActive(true);
            auto* image = layer->Get<engine::Image>();
            image->SetSprite(sprites[i]);
            ASSERT_TRUE(image->GetSprite()) << sprites[i];
            image->SetNativeSize();
        }
        foods_.emplace_back(place, dish.Find("imgFood"));
    }

    engine::Node* shop_ = nullptr;
    std::vector<std::pair<std::string, engine::Node*>> foods_;
};

TEST_F(Shop5Layout, EveryPlaceTheKitchenBindsIsThereWithTheChildrenThatMakeItFree) {
    ASSERT_NE(shop_, nullptr);
    const std::pair<const char*, int> places[] = {
        {"Drinks/Table", -1},
        {"Drinks/EventClick/Point1", 0},
        {"Drinks/EventClick/Point2", 0},
        {"Drinks/EventClick/Point3", 0},
        {"Noodles/Noodles_raw/Pot1", 1},
        {"Noodles/Noodles_raw/Pot3", 1},
        {"Roastduck/Rawduck/Pot1", 1},
        {"Roastduck/Rawduck/Pot3", 1},
        {"Roastduck/Point1", -1},
        {"Sugarhawthorn/Hawthorn_raw/Pot1", 1},
        {"Sugarhawthorn/Hawthorn_raw/Pot3", 1},
        {"Duckworkbench/Point1", 0},
        {"Duckworkbench/Point3", 0},
        {"Duckworkbench/Knife_img", -1},
        {"Duckworkbench/Knife_anm", -1},
        {"Noodles_Finish/Point1", 0},
        {"Noodles_Finish/Point3", 0},
        {"RoastduckFinish/Image", -1},
        {"RoastduckFinish/Point1", 1},
        {"RoastduckFinish/Point3", 1},
        {"NoddlesCompose/Point1", 1},
        {"NoddlesCompose/Point3", 1},
        {"RoastduckCompose/Point1", 1},
        {"RoastduckCompose/Point3", 1},
        {"SugarhawthornCompose/Point1", 0},
        {"SugarhawthornCompose/Point3", 0},
        {"SugarhawthornCompose/Prop", -1},
        {"Cuke/Image", -1},
        {"Carota/Image", -1},
        {"Shallot/Image", -1},
        {"Sauce/Image", -1},
        {"Trash/Cover", -1},
    };
    for (const auto& [path, children] : places) {
        engine::Node* node = Kitchen(path);
        ASSERT_NE(node, nullptr) << path;
        if (children >= 0) {
            EXPECT_EQ(node->ChildCount(), children) << path;
        }
    }
    // What holds the double-score marks and covers: every pot and serving place has its "Prop".
    for (const char* path :
         {"Noodles/Noodles_raw/Pot2/Prop", "Roastduck/Rawduck/Pot2/Prop", "Sugarhawthorn/Hawthorn_raw/Pot2/Prop",
          "NoddlesCompose/Point2/Prop", "RoastduckCompose/Point2/Prop"})
        EXPECT_NE(Kitchen(path), nullptr) << path;
}

TEST_F(Shop5Layout, EveryDishDoneReadsAtAGlance) {
    ASSERT_NE(shop_, nullptr);
    const std::string k = "shop5kit/";
    for (int i = 1; i <= 3; ++i) {
        const std::string n = std::to_string(i);
        Show("Drinks/EventClick/Point" + n, "Tea", {k + "Tea_" + n});
        Show("Noodles/Noodles_raw/Pot" + n, "FoodPlateMake5", {k + "Noodles_Done_" + n});
        Show("Roastduck/Rawduck/Pot" + n, "FoodPlateMake5", {k + "Duck_Done_" + n});
        Show("Sugarhawthorn/Hawthorn_raw/Pot" + n, "FoodPlateMake5", {k + "Hawthorn_Done_" + n});
        Show("Duckworkbench/Point" + n, "FoodPlateMake5", {k + "Duck_Sliced_" + n});
        Show("Noodles_Finish/Point" + n, "FoodPlateMake5", {k + "Noodle_Portion_" + n});
        Show("RoastduckFinish/Point" + n, "FoodPlateMake5", {k + "Duck_Piece_" + n});
        Show("SugarhawthornCompose/Point" + n, "FoodPlate5", {k + "Hawthorn_Done_" + n});
    }
    // The bowls and plates with a dish of each kind, the fullest at the top level.
    Show("NoddlesCompose/Point1", "FoodPlate5", {k + "Dish_Noodles_1"});
    Show("NoddlesCompose/Point2", "FoodPlate5", {k + "Dish_Noodles_2", k + "Top_Carrot"});
    Show("NoddlesCompose/Point3", "FoodPlate5", {k + "Dish_Noodles_3", k + "Top_Carrot", k + "Top_Shallot"});
    Show("RoastduckCompose/Point1", "FoodPlate5", {k + "Dish_Duck_1"});
    Show("RoastduckCompose/Point2", "FoodPlate5", {k + "Dish_Duck_2", k + "Top_Sauce"});
    Show("RoastduckCompose/Point3", "FoodPlate5", {k + "Dish_Duck_3", k + "Top_Cucumber", k + "Top_Sauce"});
    app_.Frame(1.0f / 60);

    const engine::Rect screen = shop_->WorldRect();
    const float left = screen.Center().x - 640, right = screen.Center().x + 640;
    for (std::size_t i = 0; i < foods_.size(); ++i) {
        const engine::Rect a = foods_[i].second->WorldRect();
        EXPECT_GE(a.x, left) << foods_[i].first << " leaves a 1280-wide screen";
        EXPECT_LE(a.x + a.w, right) << foods_[i].first << " leaves a 1280-wide screen";
        EXPECT_GE(a.y, screen.y) << foods_[i].first << " is below the screen";
        for (std::size_t j = i + 1; j < foods_.size(); ++j)
            EXPECT_FALSE(a.Overlaps(foods_[j].second->WorldRect())) << foods_[i].first << " covers " << foods_[j].first;
    }
    if (const char* folder = std::getenv("LADLE_SHOP5_SHOTS")) {
        std::filesystem::create_directories(folder);
        ASSERT_TRUE(app_.GetRenderer()->SaveScreenshot(std::filesystem::path(folder) / "shop5-kitchen.png"));
        // The same kitchen on a holiday level's street.
        shop_->Find("BackGround")->Get<engine::Image>()->SetSprite("shop5/Street_Holiday");
        shop_->Find("Awning")->Get<engine::Image>()->SetSprite("shop5/Awning_Holiday");
        app_.Frame(1.0f / 60);
        ASSERT_TRUE(app_.GetRenderer()->SaveScreenshot(std::filesystem::path(folder) / "shop5-kitchen-holiday.png"));
    }
}

}  // namespace
