// Restaurant 2's tables as shipped and as the build makes them from its recipe: the level path and its keys, the
// orders playable with what is open, and every picture the diner's rows and dishes name.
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

// Loads the tables afresh for each test and checks restaurant 2 in two passes: one over its level
// rows, for playable orders and key totals, and one over its upgrade rows and dishes, for texts
// and pictures. The fixture clears the live state and fixes the language before loading, and
// clears it again afterwards, because that state and GameData are shared by the whole process.
constexpr int Shop = 2;

class Restaurant2Tables : public ::testing::Test {
protected:
    // app_ must be built before log_, which takes it; the declaration order of the members ensures
    // that.
    Restaurant2Tables() : app_(foundationtest::HeadlessConfig(LADLE_SOURCE_ASSETS, LADLE_BUILD_ASSETS)), log_(app_) {
        Live() = {};
        Live().game.languageType.Set([] { return LanguageType::English; });
        EXPECT_TRUE(data_.Init()) << data_.LoadError();
        EXPECT_EQ(log_.Take(), std::vector<std::string>{});
    }
    ~Restaurant2Tables() override { Live() = {}; }

    bool IsResource(const std::string& name) const {
        for (const ResourcesData* row : data_.GetAllResourcesDatas())
            if (row->resName == name) return true;
        return false;
    }
    static std::string AtLevel(const std::string& pattern, int level) {
        const auto at = pattern.find("{0}");
        // Puts the level in place of the three-character marker: "Cup{0}" at level 3 becomes
        // "Cup3", and a name without the marker is returned as it is.
        return at == std::string::npos ? pattern
                                       : fmt::format("{}{}{}", pattern.substr(0, at), level, pattern.substr(at + 3));
    }

    engine::App app_;
    foundationtest::ErrorLog log_;
    GameData& data_ = GameData::Instance();
};

TEST_F(Restaurant2Tables, FifteenLevelsOfThreeOrdersEarnTheKeysTheRestaurantAsksFor) {
    std::map<int, int> keys;  // group -> key orders
    int levels = 0;
    for (const Chapter* row : data_.GetChapter(Shop)) {
        // Keeps the highest level seen, which then bounds the check for three orders a level, so a
        // gap in the numbering fails there.
        levels = std::max(levels, row->Level);
        if (row->CanGetkey == 1) ++keys[row->Group];
        for (const Mission* customer : data_.GetMissionS(Shop, row->Level, row->Orde))
            for (int food : {customer->food1, customer->food2, customer->food3}) {
                if (food == -1) continue;
                const FoodData* dish = data_.GetFoodDataBy(Shop, food);
                ASSERT_NE(dish, nullptr) << food;
                for (const std::string& cell : {dish->ingredients_group1, dish->ingredients_group2})
                    for (int g : ParseIntList(cell).value_or(std::vector<int>{})) {
                        if (g < 0) continue;  // none
                        // Uses the level 1 row of the group; the dish may be ordered from the very
                        // level at which that row opens.
                        const ShopUpgradeData* up = data_.GetShopUpgradeData(Shop, g, 1);
                        ASSERT_NE(up, nullptr) << g;
                        EXPECT_LE(up->unlock_conditions, row->Level) << "dish " << food << " at level " << row->Level;
                    }
            }
    }
    EXPECT_GE(levels, 15);
    for (int lv = 1; lv <= levels; ++lv)
        EXPECT_EQ(data_.GetChapterByLv(Shop, lv).size(), 3u) << "level " << lv;
    // key_max has to equal the key orders of all groups together: groups with 7, 8 and 7 need 22.
    int sum = 0;
    for (const auto& [group, count] : keys)
        sum += count;
    ASSERT_NE(data_.GetShopData(Shop), nullptr);
    EXPECT_EQ(data_.GetShopData(Shop)->key_max, sum);
}

TEST_F(Restaurant2Tables, EveryRowAndDishNamesPicturesAndTextsThatExist) {
    for (int g = 1; g <= 15; ++g)
        for (int lv = 1; lv <= 3; ++lv) {
            const ShopUpgradeData* row = data_.GetShopUpgradeData(Shop, g, lv);
            ASSERT_NE(row, nullptr) << g << " at " << lv;
            EXPECT_NE(data_.GetLanguage(row->name_id), "") << row->name_id;
            // Takes the addresses of the row's strings, so the list copies no text; a cell marked
            // as none passes without a lookup.
            for (const std::string* name :
                 {&row->img_idle, &row->img_raw, &row->img_cooked, &row->img_burned, &row->img_food, &row->img_upgrade})
                EXPECT_TRUE(IsNone(*name) || IsResource(*name)) << g << " at " << lv << ": " << *name;
        }
    for (const FoodData* dish : data_.GetAllFoodData(Shop)) {
        // This cell is looked up whole, as one name with no level in it, while img_hierarchy is
        // split into layers that are each tried at all three levels.
        EXPECT_TRUE(IsResource(dish->needfoodImg)) << dish->needfoodImg;
        for (int lv = 1; lv <= 3; ++lv)
            for (const std::string& layer : SplitCell(dish->img_hierarchy, ","))
                EXPECT_TRUE(IsResource(AtLevel(layer, lv))) << dish->id << ": " << AtLevel(layer, lv);
    }
    EXPECT_EQ(log_.Take(), std::vector<std::string>{});
}

}  // namespace
