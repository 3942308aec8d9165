// Restaurant 6's shipped layout, the izakaya, before its machines get their behaviour: its scene builds with the
// HUD, the places its stations test by child count have exactly the children they are free with, every sprite its
// table rows name exists, and the kitchen fits the screen without one machine over another. With LADLE_SHOP6_SHOTS
// naming a folder, the kitchen is photographed fully upgraded with every dish of the menu at its done look on the
// boards, the pots showing their raw, done and burnt food, one picture per round of dishes.
#include "app/Game.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/GameData.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <fmt/format.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

using namespace ladle;

namespace {

// Builds restaurant 6's scene through the game's own startup and checks it as data, without
// playing a level: child counts, sprite names and screen rectangles. The fixture's constructor
// loads the tables and enters the scene, and the tests then reach nodes through Content and At,
// which throw on a missing path. Level and Split turn a table cell into sprite names, both for the
// existence check and for drawing dishes. The last test goes on to dress the kitchen and save
// pictures, but only when an environment variable names a folder.
constexpr int Restaurant = 6;

// Puts the level in place of the first "{0}": "a{0}b" at level 2 gives "a2b". A name without the
// placeholder comes back unchanged, so a sprite that is the same at all levels needs no special
// case.
std::string Level(std::string format, int level) {
    const auto at = format.find("{0}");
    return at == std::string::npos ? format : fmt::format("{}{}{}", format.substr(0, at), level, format.substr(at + 3));
}

// Cuts a cell at its commas and keeps empty parts: "a,b" gives "a" and "b", while an empty cell
// gives one empty string and a trailing comma an empty last part.
std::vector<std::string> Split(const std::string& cell) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (start <= cell.size()) {
        // Without a further comma, find returns npos and min brings it down to the cell's size.
        // The last part then ends there and start moves to size + 1, which ends the loop.
        const size_t end = std::min(cell.find(',', start), cell.size());
        parts.push_back(cell.substr(start, end - start));
        start = end + 1;
    }
    return parts;
}

// Holds the scene in app_ for the tests and gives them two ways to dress it: Dish for finished
// food on a place and Cooking for food in a pot.
class Shop6Layout : public servicetest::ServiceTest {
protected:
    Shop6Layout() {
        Tables();
        PlayerInfo::Instance().Init();
        ResourcesManager::Instance().Init();
        SetUpGame(app_, {});
        // The factory has to be set before EnterScene, which gets the scene built through it.
        app_.Scenes().SetFactory([this](const std::string& name) { return app_.Builder().BuildScene(name); });
        EnterScene("004-GameShop6");
    }

    engine::Node& Content() {
        // Looked up again on each call, so no pointer is kept. It throws because gtest's ASSERT
        // macros work only in functions that return void.
        engine::Node* content = app_.Scenes().Current().Find("Shop6/Content");
        if (!content) throw std::runtime_error("the izakaya's scene has no Shop6/Content");
        return *content;
    }
    // Throws with the path in the message, so a renamed node fails the test by name rather than by
    // a null pointer.
    engine::Node& At(const std::string& path) {
        engine::Node* node = Content().Find(path);
        if (!node) throw std::runtime_error(fmt::format("{} is missing", path));
        return *node;
    }

    /// A dish drawn as its layers at `level`, parented to `place`.
    void Dish(engine::Node& place, const std::string& layers, int level) {
        // The layers hang under one "Dish" node in the order the cell lists them, so the whole
        // dish can be found by that name and destroyed in one go.
        engine::Node& dish = place.AddChild("Dish");
        for (const std::string& layer : Split(layers)) {
            auto& image = dish.AddChild("Layer").Add<engine::Image>();
            image.SetSprite(ResourcesManager::Instance().GetSprite(Level(layer, level)));
            image.SetNativeSize();
        }
    }
    /// A pot's food in the look of `sprite`, where the cooking plate template draws it.
    void Cooking(engine::Node& pot, const char* plate, const std::string& sprite) {
        std::unique_ptr<engine::Node> food = app_.Builder().Instantiate(fmt::format("Shop6/{}", plate));
        // A failed ASSERT here leaves only this helper; the calling test runs on.
        ASSERT_TRUE(food) << plate;
        auto* image = food->Find("imgFood")->Get<engine::Image>();
        image->SetSprite(ResourcesManager::Instance().GetSprite(sprite));
        image->SetNativeSize();
        // The pot takes ownership of the food. Index 0 puts it ahead of the pot's own children,
        // such as Prop and the rice pot's lid.
        pot.Adopt(std::move(food)).SetSiblingIndex(0);
    }
};

TEST_F(Shop6Layout, EachPlaceIsFreeWithTheChildrenItsStationCounts) {
    struct Place {
        const char* path;
        int children;
    };
    // The counts are for empty places. Adding or removing a child of one of these nodes in the
    // scene changes what its station takes for free, so this table must change along with the
    // station's test.
    const Place places[] = {
        {"Drinks/EventClick/Point1", 0},
        {"Drinks/EventClick/Point2", 0},
        {"Drinks/EventClick/Point3", 0},
        {"Rice/Point1", 2},
        {"Rice/Point2", 2},
        {"Rice/Point3", 2},
        {"Soup/Point1", 1},
        {"Soup/Point2", 1},
        {"Soup/Point3", 1},
        {"Shrimp/Point1", 1},
        {"Shrimp/Point2", 1},
        {"Shrimp/Point3", 1},
        {"Rice_Compose/Point1", 2},
        {"Rice_Compose/Point2", 2},
        {"Rice_Compose/Point3", 2},
        {"Shrimp_Compose/Point1", 2},
        {"Shrimp_Compose/Point2", 2},
        {"Shrimp_Compose/Point3", 2},
        {"Soup_Compose/Point1", 1},
        {"Soup_Compose/Point2", 1},
        {"Soup_Compose/Point3", 1},
    };
    for (const Place& place : places) {
        EXPECT_EQ(At(place.path).ChildCount(), place.children) << place.path;
        // The drink points are free with no children at all, so only the other places are asked
        // for a Prop.
        if (place.children > 0) {
            EXPECT_NE(At(place.path).Find("Prop"), nullptr) << place.path << " has no Prop";
        }
    }
    for (int n = 1; n <= 3; ++n) {
        // The lid and the board's img are what bring the rice pots and rice boards to two
        // children, next to Prop.
        EXPECT_NE(At(fmt::format("Rice/Point{}", n)).Find("PotLid"), nullptr);
        EXPECT_NE(At(fmt::format("Rice_Compose/Point{}", n)).Find("img"), nullptr);
        // A soup pot pours into the bowls beside its grandparent.
        EXPECT_NE(At(fmt::format("Soup/Point{}", n)).Parent()->Parent()->Find("Soup_Compose/Point3"), nullptr);
    }
    for (const char* path :
         {"Drinks/DrinksObj", "Rice/RiceObj", "Soup/Soup_raw", "Shrimp/ShrimpObj", "ChiliSauce", "Cucumber", "Shallot",
          "Lobster", "Okra", "Caviar", "Rice_Compose", "Soup_Compose", "Shrimp_Compose", "Trash/Cover"})
        EXPECT_NE(Content().Find(path), nullptr) << path;
}

TEST_F(Shop6Layout, EverySpriteTheRowsNameExists) {
    GameData& data = GameData::Instance();
    int rows = 0;
    for (const ShopUpgradeData* row : data.GetShopUpgradeDatas(Restaurant)) {
        ++rows;
        for (const std::string* name :
             {&row->img_idle, &row->img_raw, &row->img_cooked, &row->img_burned, &row->img_food, &row->img_upgrade})
            if (*name != "-1") {
                // "-1" in a cell means the row has no sprite for that look, so it is passed over.
                EXPECT_TRUE(ResourcesManager::Instance().GetSprite(*name)) << row->id << " " << *name;
            }
    }
    // The lower bounds on rows and dishes keep an empty or half-loaded table from passing with
    // nothing checked.
    EXPECT_GE(rows, 16 * 2);
    int dishes = 0;
    for (const FoodData* food : data.GetAllFoodData(Restaurant)) {
        ++dishes;
        // Dish cells are templates, so each layer is looked up at all three levels; one without
        // "{0}" is simply asked for three times.
        for (int level = 1; level <= 3; ++level)
            for (const std::string* cell : {&food->img_hierarchy, &food->needfoodImg})
                for (const std::string& layer : Split(*cell))
                    EXPECT_TRUE(ResourcesManager::Instance().GetSprite(Level(layer, level)))
                        << food->id << " " << layer;
    }
    EXPECT_GE(dishes, 4);
    for (const char* lid : {"gai1", "gai2"})
        EXPECT_TRUE(ResourcesManager::Instance().GetSprite(lid)) << lid;
}

TEST_F(Shop6Layout, TheKitchenFitsTheScreenWithEveryDishReadable) {
    // The machines and boards: inside the middle 1280 and below the counter, and none over another.
    const char* parts[] = {"Drinks/DrinksObj",
                           "Rice/RiceObj/Image",
                           "Soup/Soup_raw/Image",
                           "Shrimp/ShrimpObj/Image",
                           "Rice_Compose",
                           "Soup_Compose",
                           "Shrimp_Compose",
                           "Cucumber",
                           "Lobster",
                           "Caviar",
                           "Shallot",
                           "ChiliSauce",
                           "Okra",
                           "Trash/Cover"};
    const engine::Rect screen = Content().WorldRect();
    const engine::Rect counter = app_.Scenes().Current().Find("Shop6/Desktop")->WorldRect();
    std::vector<engine::Rect> rects;
    for (const char* path : parts) {
        const engine::Rect r = At(path).WorldRect();
        // Left edge of the centred 1280 strip: on a screen 1600 wide starting at 0 it is 160, and
        // the strip ends at 1440. The 1 added or taken off in the checks allows for rounding.
        const float middle = screen.x + (screen.w - 1280) / 2;
        EXPECT_GE(r.x, middle - 1) << path;
        EXPECT_LE(r.x + r.w, middle + 1280 + 1) << path;
        EXPECT_GE(r.y, screen.y - 1) << path << " is below the screen";
        // y grows upwards, so y + h is the top edge of a part and of the counter.
        EXPECT_LE(r.y + r.h, counter.y + counter.h + 1) << path << " stands over the counter";
        for (size_t i = 0; i < rects.size(); ++i) {
            const engine::Rect& o = rects[i];
            // Two rectangles are apart when one lies wholly past the other on either axis; edges
            // that just touch count as apart.
            const bool apart = r.x >= o.x + o.w || o.x >= r.x + r.w || r.y >= o.y + o.h || o.y >= r.y + r.h;
            EXPECT_TRUE(apart) << path << " lies over " << parts[i];
        }
        // Added only after the comparisons, so a part is not held against itself and each pair is
        // tested once. rects[i] must stay in step with parts[i], which names the other part in the
        // message.
        rects.push_back(r);
    }

    const char* folder = std::getenv("LADLE_SHOP6_SHOTS");
    // An ordinary run ends here with the layout checked; the rest only makes pictures.
    if (!folder) return;
    std::filesystem::create_directories(folder);
    // Fully upgraded: every machine, pot and box in its level-3 look.
    const auto show = [](engine::Node& node, const std::string& sprite) {
        // Only the sprite changes. The node keeps the size the layout gave it, unlike the dishes,
        // which take their sprite's own size.
        node.Get<engine::Image>()->SetSprite(ResourcesManager::Instance().GetSprite(sprite));
    };
    show(At("Drinks/DrinksObj"), "shop6kit/SakeBar_3");
    show(At("Rice/RiceObj/Image"), "shop6kit/RiceStove_3");
    show(At("Soup/Soup_raw/Image"), "shop6kit/SoupStove_3");
    show(At("Shrimp/ShrimpObj/Image"), "shop6kit/Fryer_3");
    for (const char* tub : {"Cucumber", "Lobster", "Caviar", "Shallot", "ChiliSauce", "Okra"}) {
        engine::Image* image = At(fmt::format("{}/Image", tub)).Get<engine::Image>();
        const std::string sprite = image->GetSprite()->name;
        // Swaps the last character of the current sprite's name for 3, so a name ending in "_1"
        // ends in "_3". This holds as long as the level is a single digit at the very end.
        image->SetSprite(
            ResourcesManager::Instance().GetSprite(fmt::format("{}3", sprite.substr(0, sprite.size() - 1))));
    }
    for (int n = 1; n <= 3; ++n) {
        show(At(fmt::format("Rice/Point{}", n)), "shop6kit/RicePot_3");
        show(At(fmt::format("Soup/Point{}", n)), "shop6kit/SoupPot_3");
        show(At(fmt::format("Shrimp/Point{}", n)), "shop6kit/FryerWell_3");
    }
    // The pots: raw, done and burnt, left to right.
    const char* looks[3][3] = {{"shop6kit/Rice_Raw", "shop6kit/Rice_Cooked_3", "shop6kit/Rice_Burnt"},
                               {"shop6kit/Soup_Raw", "shop6kit/Soup_Cooked_3", "shop6kit/Soup_Burnt"},
                               {"shop6kit/Shrimp_Raw", "shop6kit/Shrimp_Done_3", "shop6kit/Shrimp_Burnt"}};
    // The pot's number picks the look: pot 1 raw, pot 2 done, pot 3 burnt. The rows of looks
    // follow the order rice, soup, shrimp, and rice uses a plate template of its own.
    for (int n = 1; n <= 3; ++n) {
        Cooking(At(fmt::format("Rice/Point{}", n)), "FoodPlateMake6", looks[0][n - 1]);
        Cooking(At(fmt::format("Soup/Point{}", n)), "FoodPlateMake6_1", looks[1][n - 1]);
        Cooking(At(fmt::format("Shrimp/Point{}", n)), "FoodPlateMake6_1", looks[2][n - 1]);
    }
    // The dishes by the board they are served from, three to a board and a round.
    std::vector<const FoodData*> drinks, rice, soup, shrimp;
    for (const FoodData* food : GameData::Instance().GetAllFoodData(Restaurant)) {
        // The first ingredient group decides the board. Whatever is not 76, 78 or 85 falls to
        // shrimp, so a dish with a new base would turn up there unannounced.
        const std::string base = food->ingredients_group1;
        (base == "76" ? drinks : base == "78" ? rice : base == "85" ? soup : shrimp).push_back(food);
    }
    // Adding 2 before dividing rounds up: 7 dishes need 3 rounds, 6 need 2. The longest list
    // decides, and drinks are left out because they repeat in each round.
    const size_t rounds = std::max({(rice.size() + 2) / 3, (soup.size() + 2) / 3, (shrimp.size() + 2) / 3});
    for (size_t round = 0; round < rounds; ++round) {
        std::vector<engine::Node*> placed;
        const auto serve = [&](const std::vector<const FoodData*>& foods, const std::string& board) {
            // Round 1 of a list of 5 places dishes 3 and 4 and stops at 5, leaving the third place
            // empty.
            for (size_t i = 0; i < 3 && round * 3 + i < foods.size(); ++i) {
                engine::Node& place = At(fmt::format("{}/Point{}", board, i + 1));
                Dish(place, foods[round * 3 + i]->img_hierarchy, 3);
                // Finding the dish by name relies on the previous round's dishes being gone, or an
                // old one could be picked up.
                placed.push_back(place.Find("Dish"));
            }
        };
        serve(rice, "Rice_Compose");
        serve(soup, "Soup_Compose");
        serve(shrimp, "Shrimp_Compose");
        // The first drink is shown at levels 1, 2 and 3 across the three points, while the boards
        // show level 3 only.
        for (int n = 1; n <= 3 && !drinks.empty(); ++n) {
            engine::Node& point = At(fmt::format("Drinks/EventClick/Point{}", n));
            Dish(point, drinks[0]->img_hierarchy, n);
            point.Find("Dish")->SetAnchoredPosition({0, 44});
            placed.push_back(point.Find("Dish"));
        }
        // The last round in the holiday look.
        if (round + 1 == rounds) {
            // The holiday sprites are not put back, so this has to wait for the last round. With a
            // single round, the only picture is the holiday one.
            show(*app_.Scenes().Current().Find("Shop6/BackGround"), "shop6/Street_Holiday");
            show(*app_.Scenes().Current().Find("Shop6/Noren"), "shop6/Noren_Holiday");
        }
        // Frames run before the screenshot so that the picture shows the dishes just placed.
        app_.Frame(1.0f / 60);
        app_.Frame(1.0f / 60);
        ASSERT_TRUE(app_.GetRenderer()->SaveScreenshot(std::filesystem::path(folder) /
                                                       fmt::format("shop6-kitchen-{}.png", round + 1)));
        // Only the dishes on boards and drink points are cleared; the food in the pots stays for
        // all the pictures.
        for (engine::Node* dish : placed)
            dish->Destroy();
        // Runs a frame after the removal, before the next round adds and looks up new dishes on
        // the same places.
        app_.Frame(1.0f / 60);
    }
}

}  // namespace
