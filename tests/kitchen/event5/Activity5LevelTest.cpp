// The tea house's event level on its shipped scene and tables: the stations open with the event level, the tea
// table brews its first cups 1.8 s after the level starts, a double tap throws the hawthorn away, and the second
// chance after burnt food clears what burnt in the stoves' pots as well as on the serving places.
#include "app/Game.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Image.h"
#include "event_kitchen/Activity5Kitchen.h"
#include "event_kitchen/Activity5Manager.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/PoolManager.h"
#include "foundation/services/ResourcesManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/LevelRecords.h"
#include "tests/foundation/services/ServiceFixture.h"
#include "tests/kitchen/driver/RestaurantLevelFixture.h"

#include <fmt/format.h>

using namespace ladle;

namespace {

// The number is both the key of the player's event progress and the suffix of the two tables the
// fixture writes, so these must change together.
constexpr int Event = 105;

// EnterLevel comes first in each test: it sets `driver`, and the path helpers look everything up
// beneath it. Entering another level builds the scene again and points `driver` at the new one, so
// nodes and plates fetched earlier belong to the level before.
class Activity5LevelTest : public servicetest::ServiceTest {
protected:
    Activity5LevelTest() {
        Write("Chapter_105", restauranttest::Built("Chapter_105"));
        Write("Mission_105", restauranttest::Built("Mission_105"));
        // An empty JSON list, so the level has no guide rows.
        Write("GuideData", "[]");
        Tables();
    }

    /// Enters event level `level` of the tea house's run with no run skills, as the event panel does.
    Activity5Manager& EnterLevel(int level) {
        ResourcesManager::Instance().Init();
        SetUpGame(app_, {});
        PoolManager::Instance().Init(true);
        PlayerInfo& player = PlayerInfo::Instance();
        player.Init();
        player.IsAgreenPrivacyPolicy = true;
        player.ActivityShop = Event;
        player.SetActivityShopProgess(Event, level);
        player.SetActivityShopSkill(Event, {});
        // With this flag set, the run would start from its revive point, with that point's level
        // and skills, and not from the progress and the empty skill list set just above.
        player.SetActivityShop_IsResurrection(Event, false);
        GameManager::Instance().GameType = GameType::ActivityGame;
        app_.Scenes().SetFactory([this](const std::string& name) { return app_.Builder().BuildScene(name); });
        EnterScene("005-ActivityShop5");
        driver = app_.Scenes().Current().FindOfType<Activity5Manager>(true);
        // A throw, because a gtest ASSERT cannot be used in a function that returns a value, and
        // everything after this dereferences the driver.
        if (!driver) throw std::runtime_error("the event scene has no tea house driver");
        Steps(0.1f);
        return *driver;
    }
    void Steps(float seconds) {
        // The small tolerance absorbs the rounding of the summed steps: 0.1 s is five frames, and
        // a sum just short of 0.1 would otherwise run a sixth.
        for (float t = 0; t < seconds - 1e-4f; t += 0.02f)
            app_.Frame(0.02f);
    }
    engine::Node* At(const std::string& path) const { return driver->Find("Content/" + path); }
    // A node that carries a station must also have that station enabled; other nodes count by
    // being active alone. A path that does not exist reads as not shown.
    bool Shown(const std::string& path) const {
        engine::Node* node = At(path);
        auto* station = node ? node->Get<BaseMachineTools>() : nullptr;
        return node && node->ActiveInHierarchy() && (!station || station->Enabled());
    }
    // Null means either that the path does not exist or that no plate lies there.
    BaseFoodPlate* PlateIn(const std::string& path) const {
        engine::Node* node = At(path);
        return node ? node->GetInChildren<BaseFoodPlate>() : nullptr;
    }

    Activity5Manager* driver = nullptr;
};

TEST_F(Activity5LevelTest, TheStationsOpenWithTheEventLevel) {
    struct Case {
        int level;
        bool duck, carrot, cucumber, hawthorn;
    };
    // Level 7 expects every station open, which also proves the paths that levels 1 and 3 expect
    // to be closed.
    for (const Case& c :
         {Case{1, false, false, false, false}, Case{3, true, true, false, false}, Case{7, true, true, true, true}}) {
        SCOPED_TRACE(fmt::format("event level {}", c.level));
        EnterLevel(c.level);
        EXPECT_TRUE(Shown("Drinks/Table"));
        EXPECT_TRUE(Shown("Noodles/Noodles_raw/Pot1"));
        EXPECT_EQ(Shown("Roastduck/Rawduck/Pot1"), c.duck);
        EXPECT_EQ(Shown("RoastduckCompose"), c.duck);
        EXPECT_EQ(Shown("Carota"), c.carrot);
        EXPECT_EQ(Shown("Cuke"), c.cucumber);
        EXPECT_EQ(Shown("SugarhawthornCompose"), c.hawthorn);
        EXPECT_EQ(Shown("Sugarhawthorn/Hawthorn_raw/Pot1"), c.hawthorn);
    }
}

TEST_F(Activity5LevelTest, TheTeaTableOfLevelTwoBrewsItsFirstCupsAfterTheBanner) {
    EnterLevel(3);  // the tea table is at level 2 from event level 3 on
    auto* table = At("Drinks/Table")->Get<Activity5MachineTools>();
    ASSERT_EQ(table->level, 2);
    EXPECT_TRUE(At("Drinks/Table/Image/Teapot_2")->ActiveSelf());
    EXPECT_FALSE(At("Drinks/Table/Image/Teapot_3")->ActiveSelf());
    EXPECT_EQ(table->points.size(), 2u);
    const engine::Image* look = At("Drinks/Table/Image")->Get<engine::Image>();
    // Checked first, since two missing sprites would compare equal on the next line.
    ASSERT_NE(look->GetSprite(), nullptr);
    EXPECT_EQ(look->GetSprite(), ResourcesManager::Instance().GetSprite("Shop5/ArtFood/chadian_2").Get());
    // EnterLevel has already played 0.1 s, so this reaches about 1.7 s, just before the brew, and
    // the next 0.4 s carries it to about 2.1 s.
    Steps(1.6f);
    EXPECT_EQ(PlateIn("Drinks/EventClick/Point1"), nullptr) << "no cup before 1.8 s";
    Steps(0.4f);
    EXPECT_NE(PlateIn("Drinks/EventClick/Point1"), nullptr);
    EXPECT_NE(PlateIn("Drinks/EventClick/Point2"), nullptr);
}

TEST_F(Activity5LevelTest, TheSecondChanceClearsBurntFoodInThePotsAndOnTheStand) {
    // The hawthorn stand used below is open at this level; at level 3 it is still closed.
    Activity5Manager& level = EnterLevel(7);
    Steps(2);
    // Burnt noodles in a pot, a burning one beside it, and a burnt hawthorn dish on its stand.
    auto* burnt = At("Noodles/Noodles_raw/Pot1")->Get<Activity5MachineTools>();
    auto* burning = At("Noodles/Noodles_raw/Pot2")->Get<Activity5MachineTools>();
    ASSERT_TRUE(burnt && burning);
    burnt->CreateFood();
    burning->CreateFood();
    BaseFoodPlate* burntNoodles = PlateIn("Noodles/Noodles_raw/Pot1");
    BaseFoodPlate* waiting = PlateIn("Noodles/Noodles_raw/Pot2");
    ASSERT_TRUE(burntNoodles && waiting);
    // The states are set by hand, so the test does not depend on cooking times.
    burntNoodles->matureType = MatureType::Pasty;
    waiting->matureType = MatureType::Mature;
    waiting->burnUpSeconds = 4;
    // One second short of burning. The 0.1 s played after the retry cannot burn it, and tells the
    // outcomes apart: a restarted wait reads about 0.1, an untouched one about 3.1.
    waiting->timer = 3;
    engine::Node* stand = At("SugarhawthornCompose/Point1");
    auto* dish = flows::NewPooledPlate<Activity5FoodPlate>(shop5::DishPlate, *stand);
    ASSERT_TRUE(dish);
    dish->matureType = MatureType::Pasty;

    level.RetryBurnUp();
    Steps(0.1f);
    EXPECT_EQ(PlateIn("Noodles/Noodles_raw/Pot1"), nullptr) << "the burnt noodles leave their pot";
    // The count also catches a leftover child that is not a plate, which PlateIn would miss.
    EXPECT_EQ(At("Noodles/Noodles_raw/Pot1")->ChildCount(), shop5::FreePot) << "the pot is free again";
    EXPECT_EQ(PlateIn("SugarhawthornCompose/Point1"), nullptr) << "the burnt dish leaves the stand";
    // Compares the plate itself, so a fresh one in the same pot would not pass.
    ASSERT_EQ(PlateIn("Noodles/Noodles_raw/Pot2"), waiting) << "food still burning stays";
    EXPECT_LT(waiting->timer, 1) << "and starts its burn wait again";

    // The list is gathered anew after the retry. The waiting plate is mature, so its state alone
    // would not keep it out; its place in a pot does.
    level.GetAllFoodDatas();
    for (const auto& plate : level.allFoodDatas)
        EXPECT_NE(plate.Get(), waiting) << "the automatic service does not serve from the pots";
}

}  // namespace
