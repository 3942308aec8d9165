// Restaurant 5's tables as shipped and as the build makes them from its level recipe: the level path earns the
// keys its map needs, every order can be played with what is open at its level, the rows say what its kitchen
// reads of them (what each pot makes, what each board and stand holds), and every picture they name exists.
#include "foundation/services/LiveState.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "tests/foundation/TableFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace ladle;

namespace {

// Lookups by shop below pass this id. The event test looks rows up under its own id 105 instead
// and then expects each row it finds to carry this one.
constexpr int Shop = 5;

// Reads the shipped tables directly and not a copy, so a test here may look rows up but must not
// write to them.
class Restaurant5Tables : public ::testing::Test {
protected:
    // Live() is emptied before the language hook is set, so no connection left by an earlier test
    // survives. Taking the log at the end proves that loading logged no error and also empties it,
    // so that a later Take in a test sees just the lines of that test's own lookups.
    Restaurant5Tables() : app_(foundationtest::HeadlessConfig(LADLE_SOURCE_ASSETS, LADLE_BUILD_ASSETS)), log_(app_) {
        Live() = {};
        Live().game.languageType.Set([] { return LanguageType::English; });
        EXPECT_TRUE(data_.Init()) << data_.LoadError();
        EXPECT_EQ(log_.Take(), std::vector<std::string>{});
    }
    ~Restaurant5Tables() override { Live() = {}; }

    // Flattens the two ingredient cells into one list of group ids, the first cell's ids in front;
    // the container group is left out. A cell that does not parse adds a single -1 instead of
    // nothing, so a bad cell still reaches the caller's lookup or count and is not silently
    // skipped.
    static std::vector<int> Groups(const FoodData& dish) {
        std::vector<int> groups;
        for (const std::string& cell : {dish.ingredients_group1, dish.ingredients_group2})
            if (!IsNone(cell))
                for (int g : ParseIntList(cell).value_or(std::vector<int>{-1}))
                    groups.push_back(g);
        return groups;
    }
    // A missing row is recorded as a failure, yet the test runs on with a blank row and can report
    // the rest of the table in the same run. The blank row is static because the method returns a
    // reference, which would dangle on a local.
    const ShopUpgradeData& Row(int group, int level) {
        const ShopUpgradeData* row = data_.GetShopUpgradeData(Shop, group, level);
        if (!row) ADD_FAILURE() << "no row of group " << group << " at level " << level;
        static const ShopUpgradeData none{};
        return row ? *row : none;
    }

    // Must stay above log_: members are built in the order they are declared, and log_ hooks into
    // this App's log as it is built.
    engine::App app_;
    foundationtest::ErrorLog log_;
    // A reference to the shared instance, which the constructor fills anew with Init for each
    // test.
    GameData& data_ = GameData::Instance();
};

TEST_F(Restaurant5Tables, TheLevelPathEarnsItsKeysWithDishesOpenAtTheirLevel) {
    const auto chapters = data_.GetChapter(Shop);
    // Fifteen levels of three orders make 45. This is a lower bound, and fatal so that the checks
    // below do not pass on an empty list; the exact three per level are checked after the loop.
    ASSERT_GE(chapters.size(), 45u);
    // Filled while the rows are walked and compared with NeedKey in a second walk, because a
    // group's count is not complete until its last row has been seen.
    std::map<int, int> keysOfGroup;
    std::set<int> targets, specials, clocks;
    for (const Chapter* row : chapters) {
        SCOPED_TRACE(fmt::format("level {}.{}", row->Level, row->Orde));
        if (row->CanGetkey == 1) ++keysOfGroup[row->Group];
        targets.insert(row->Target_1);
        specials.insert(row->Target_2);
        // Folds the clock into two values, 0 for a ColdDown of -1 and 1 for anything else, so the
        // set {0, 1} at the end shows that both kinds of level occur.
        clocks.insert(row->ColdDown == -1 ? 0 : 1);
        const auto customers = data_.GetMissionS(Shop, row->Level, row->Orde);
        ASSERT_GE(customers.size(), 4u);
        for (const Mission* customer : customers)
            for (int food : {customer->food1, customer->food2, customer->food3}) {
                // A customer has three food slots, and -1 marks one that is not used.
                if (food == -1) continue;
                const FoodData* dish = data_.GetFoodDataBy(Shop, food);
                // Fatal, because the dish is dereferenced on the next step.
                ASSERT_NE(dish, nullptr) << food;
                // The level 1 row of a group says when the group opens. If a dish ordered at level
                // 4 uses a group whose unlock_conditions is 5, the check 5 <= 4 fails and names
                // the dish.
                for (int g : Groups(*dish))
                    EXPECT_LE(Row(g, 1).unlock_conditions, row->Level) << "dish " << food << " is not open yet";
            }
    }
    for (int lv = 1; lv <= 15; ++lv)
        EXPECT_EQ(data_.GetChapterByLv(Shop, lv).size(), 3u) << "level " << lv;
    int keys = 0;
    // Each row must quote the full key count of its own group: with three key orders in a group,
    // all rows of that group say 3. Indexing the map adds a 0 for a group without key orders, so
    // NeedKey must be 0 there, and the sum below is not changed by it.
    for (const Chapter* row : chapters)
        EXPECT_EQ(row->NeedKey, keysOfGroup[row->Group]);
    for (const auto& [group, count] : keysOfGroup)
        keys += count;
    ASSERT_NE(data_.GetShopData(Shop), nullptr);
    EXPECT_EQ(data_.GetShopData(Shop)->key_max, keys);
    // Comparing whole sets works both ways: each goal kind must occur somewhere on the path, and
    // no unknown kind may slip in.
    EXPECT_EQ(targets, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(specials, (std::set<int>{-1, 1, 2, 3}));
    EXPECT_EQ(clocks, (std::set<int>{0, 1}));
}

// The event run of the tea house: nine levels in threes with a milestone at each third, every goal kind, timed
// and counted levels and constraints; each order asks only for what the event level has opened, and each
// level's station levels name rows the event kitchen has. Only restaurant 5's rows serve it.
TEST_F(Restaurant5Tables, TheEventRunOpensItsStationsStepByStep) {
    constexpr int Event = 105;
    const auto chapters = data_.GetChapter(Event);
    ASSERT_EQ(chapters.size(), 9u);
    std::set<int> targets, specials, clocks, awards;
    for (const Chapter* row : chapters) {
        SCOPED_TRACE(fmt::format("event level {}", row->Level));
        // An event level has a single order, so the row ID and the level number run together.
        EXPECT_EQ(row->ID, row->Level);
        EXPECT_EQ(row->Orde, 1);
        // Collects the level and not the award itself, which is what lets the set be compared with
        // {3, 6, 9} below.
        if (!IsNone(row->Award)) awards.insert(row->Level);
        targets.insert(row->Target_1);
        specials.insert(row->Target_2);
        clocks.insert(row->ColdDown == -1 ? 0 : 1);
        for (const Mission* customer : data_.GetMissionS(Event, row->Level, row->Orde))
            for (int food : {customer->food1, customer->food2, customer->food3}) {
                if (food == -1) continue;
                const FoodData* dish = data_.GetActivityFoodBy(Event, food);
                ASSERT_NE(dish, nullptr) << food;
                for (int g : Groups(*dish)) {
                    // The event has an opening condition of its own in the same row,
                    // unlock_activity_conditions; the normal path test reads unlock_conditions.
                    const ShopUpgradeData* open = data_.GetActivityUpgradeData(Event, g, 1);
                    ASSERT_NE(open, nullptr) << g;
                    EXPECT_LE(open->unlock_activity_conditions, row->Level) << "dish " << food << " is not open yet";
                }
            }
        // Skips just the station check, which is why that check stands last in the loop.
        if (IsNone(row->ShopUpgrade_level)) continue;
        for (const std::string& pair : SplitCell(row->ShopUpgrade_level, ";")) {
            // A pair that does not parse becomes an empty list, and the size check stops the test
            // before elements 0 and 1 are read.
            const auto groupLevel = ParseIntList(pair).value_or(std::vector<int>{});
            ASSERT_EQ(groupLevel.size(), 2u) << pair;
            EXPECT_NE(data_.GetActivityUpgradeData(Event, groupLevel[0], groupLevel[1]), nullptr) << pair;
        }
    }
    EXPECT_EQ(awards, (std::set<int>{3, 6, 9}));
    EXPECT_EQ(targets, (std::set<int>{1, 2, 3}));
    // Looser than the normal path, which pins the exact set: here three different values are
    // enough.
    EXPECT_GE(specials.size(), 3u);
    EXPECT_EQ(clocks, (std::set<int>{0, 1}));
    for (const ShopUpgradeData* row : data_.GetActivityUpgradeDatas(Event))
        EXPECT_EQ(row->chapter_id, Shop) << row->id;
    for (const FoodData* dish : data_.GetActivityFoodDatas(Event))
        EXPECT_EQ(dish->chapter, Shop) << dish->id;
    // Lookups that logged an error fail the test here, even if their result passed the checks
    // above.
    EXPECT_EQ(log_.Take(), std::vector<std::string>{});
}

TEST_F(Restaurant5Tables, EachPotMakesWhatItsBoardOrStandHolds) {
    // pot group -> the item it makes; the item rows that boards and stands read carry what they make and hold.
    const std::map<int, int> pots = {{63, 64}, {69, 70}, {71, 72}};
    // Read like pots, from group to item. Groups 70 and 72 name themselves as what they make,
    // while 61 and 64 pass on to another group.
    const std::map<int, int> produces = {{61, 62}, {64, 65}, {70, 70}, {72, 72}};
    for (int lv = 1; lv <= 3; ++lv) {
        SCOPED_TRACE(fmt::format("level {}", lv));
        for (const auto& [pot, item] : pots) {
            EXPECT_EQ(Row(pot, lv).produceId, item) << pot;
            EXPECT_GT(Row(pot, lv).seconds, 0) << pot;
            EXPECT_TRUE(Row(pot, lv).number >= 1 && Row(pot, lv).number <= 3) << "three pots, three places";
            // The burning flag is read from the row of the item and not from the pot: pot 63 makes
            // 64, so row 64 must carry it.
            EXPECT_EQ(Row(item, lv).burning, 1) << "what cooks in a pot can burn";
        }
        for (const auto& [group, item] : produces) {
            EXPECT_EQ(Row(group, lv).produceId, item) << group;
            EXPECT_TRUE(Row(group, lv).number >= 1 && Row(group, lv).number <= 3) << group;
        }
        // Together with the lower bound of 1 in the loop above, this fixes level 1 at exactly one
        // place; levels 2 and 3 may have at most two and three.
        EXPECT_LE(Row(61, lv).number, lv) << "the tea table has a cup place a level";
        EXPECT_GT(Row(64, lv).seconds, 0) << "slicing a duck takes the finish board's time";
        EXPECT_EQ(Row(65, lv).burning, 0) << "a sliced duck does not burn on the bench";
        EXPECT_NE(Row(65, lv).img_FoodProcessing_2, "-1") << "the pieces on the duck board";
        EXPECT_NE(Row(72, lv).img_FoodProcessing_2, "-1") << "the portions on the noodle board";
        EXPECT_NE(Row(69, lv).img_FoodProcessing_2, "-1") << "the hawthorn stand";
        // All fifteen groups, 61 to 75, must also be tied to event 105 and holiday 205 at each of
        // the three levels. An empty text counts as a missing name.
        for (int g = 61; g <= 75; ++g) {
            const ShopUpgradeData& row = Row(g, lv);
            EXPECT_EQ(row.chapter_activity_id, 105) << g;
            EXPECT_EQ(row.chapter_holiday_id, 205) << g;
            EXPECT_NE(data_.GetLanguage(row.name_id), "") << g;
        }
    }
    EXPECT_EQ(log_.Take(), std::vector<std::string>{});
}

TEST_F(Restaurant5Tables, EveryPictureTheTablesNameExists) {
    // Gathered once into a set, so that each of the many names below is a quick lookup and not a
    // walk over all resources.
    std::set<std::string> resources;
    for (const ResourcesData* row : data_.GetAllResourcesDatas())
        resources.insert(row->resName);
    std::vector<std::string> names;
    for (const ShopUpgradeData* row : data_.GetShopUpgradeDatas(Shop))
        for (const std::string& name : {row->img_idle, row->img_raw, row->img_cooked, row->img_burned,
                                        row->img_FoodProcessing_2, row->img_food, row->img_upgrade})
            if (!IsNone(name)) names.push_back(name);
    const auto dishes = data_.GetAllFoodData(Shop);
    EXPECT_GE(dishes.size(), 10u);
    for (const FoodData* dish : dishes) {
        const auto layers = SplitCell(dish->img_hierarchy, ",");
        // Layers and ingredient groups must match in number: a dish of three groups needs three
        // pictures.
        EXPECT_EQ(layers.size(), Groups(*dish).size()) << "one picture a group, dish " << dish->id;
        EXPECT_EQ(dish->needfoodImg, dish->img_hierarchy) << dish->id;
        // A layer is a format pattern that takes the level, so a layer such as "Bun_{0}" asks for
        // Bun_1, Bun_2 and Bun_3. The pattern comes from a table, hence fmt::runtime in place of a
        // compile-time check.
        for (const std::string& layer : layers)
            for (int lv = 1; lv <= 3; ++lv)
                names.push_back(fmt::format(fmt::runtime(layer), lv));
    }
    const ShopBgData* art = data_.GetShopBgDataById(Shop);
    ASSERT_NE(art, nullptr);
    names.insert(names.end(), {art->chapter_bg, art->chapter_desk, art->holiday_bg, art->holiday_desk});
    const ShopData* shop = data_.GetShopData(Shop);
    ASSERT_NE(shop, nullptr);
    names.insert(names.end(), {shop->chapter_icon, shop->food_icon, shop->shopNormal, shop->shopNormal_Unlock});
    // Written out by name here, not read from a table cell, so a renamed picture has to be changed
    // in this list too.
    names.insert(names.end(), {"Shop5_Trash_Open", "Shop5_Trash_Close", "Shop5/ArtFood/chadian_1",
                               "Shop5/ArtFood/chadian_2", "Shop5/ArtFood/chadian_3"});
    // The check is not fatal, so one run lists all the missing pictures.
    for (const std::string& name : names)
        EXPECT_TRUE(resources.contains(name)) << name;
    EXPECT_NE(data_.GetChapterGuests(Shop), nullptr);
}

}  // namespace
