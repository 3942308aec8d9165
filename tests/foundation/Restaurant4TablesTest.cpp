// Restaurant 4's tables as shipped and as the build makes them from its level recipe: the rows its kitchen relies
// on (which group makes what, how many places each opens, what burns and what freezes), the same rows for its
// event and holiday levels, the key count the map reads, and every picture the rows and dishes name.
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

constexpr int Shop = 4;
constexpr int EventShop = 104;
constexpr int HolidayShop = 204;

class Restaurant4Tables : public ::testing::Test {
protected:
    Restaurant4Tables() : app_(foundationtest::HeadlessConfig(LADLE_SOURCE_ASSETS, LADLE_BUILD_ASSETS)), log_(app_) {
        Live() = {};
        Live().game.languageType.Set([] { return LanguageType::English; });
        EXPECT_TRUE(data_.Init()) << data_.LoadError();
        EXPECT_EQ(log_.Take(), std::vector<std::string>{});
    }
    ~Restaurant4Tables() override { Live() = {}; }

    bool IsResource(const std::string& name) const {
        for (const ResourcesData* row : data_.GetAllResourcesDatas())
            if (row->resName == name) return true;
        return false;
    }

    engine::App app_;
    foundationtest::ErrorLog log_;
    GameData& data_ = GameData::Instance();
};

TEST_F(Restaurant4Tables, TheKitchenRowsSayWhatTheStationsNeed) {
    // group -> (what it makes, the most places its rows may open, how its item spoils: 1 burns, 2 freezes)
    const struct {
        int group, produces, places, spoils;
    } rules[] = {
        {46, 47, 3, 0},  // the dispensers: one drink place a level
        {47, -1, 1, 0},  // the milkshake
        {48, -1, 1, 2},  // ice cream freezes instead of burning
        {49, 48, 3, 2},  // three churning bowls
        {53, 55, 3, 1},  // the oven's batch fills at most its three rack places
        {54, -1, 3, 0},  // three sundae glasses
        {56, 57, 3, 1},  // three pancake pans
        {57, -1, 1, 1},  // pancakes burn
        {60, -1, 3, 0},  // three pancake plates
    };
    for (const auto& rule : rules)
        for (int lv = 1; lv <= 3; ++lv) {
            SCOPED_TRACE(fmt::format("group {} at {}", rule.group, lv));
            const ShopUpgradeData* row = data_.GetShopUpgradeData(Shop, rule.group, lv);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(row->produceId, rule.produces);
            EXPECT_LE(row->number, rule.places);
            EXPECT_EQ(row->burning, rule.spoils);
            if (rule.produces != -1) {
                EXPECT_GE(row->seconds, 0) << "a machine cooks for a time";
            }
        }
    for (int lv = 1; lv <= 3; ++lv)
        EXPECT_LE(data_.GetShopUpgradeData(Shop, 46, lv)->number, lv) << "a dispenser a level";

    // Every group has its three levels in the normal, event and holiday tables, and a name in both languages.
    for (int group = 46; group <= 60; ++group)
        for (int lv = 1; lv <= 3; ++lv) {
            SCOPED_TRACE(fmt::format("group {} at {}", group, lv));
            const ShopUpgradeData* row = data_.GetShopUpgradeData(Shop, group, lv);
            ASSERT_NE(row, nullptr);
            EXPECT_EQ(data_.GetActivityUpgradeData(EventShop, group, lv), row);
            EXPECT_EQ(data_.GetHolidayUpgradeData(HolidayShop, group, lv), row);
            EXPECT_EQ(row->level_max, 3);
            for (LanguageType language : {LanguageType::English, LanguageType::Chinese}) {
                Live().game.languageType.Set([language] { return language; });
                EXPECT_NE(data_.GetLanguage(row->name_id), "") << row->name_id;
            }
            Live().game.languageType.Set([] { return LanguageType::English; });
        }
    EXPECT_EQ(data_.GetActivityFoodDatas(EventShop).size(), data_.GetAllFoodData(Shop).size());
    EXPECT_EQ(data_.GetHolidayFoodDatas(HolidayShop).size(), data_.GetAllFoodData(Shop).size());
    EXPECT_EQ(log_.Take(), std::vector<std::string>{});
}

TEST_F(Restaurant4Tables, FifteenLevelsOfThreeOrdersAndTheKeysTheMapCounts) {
    std::map<int, int> keys;  // group -> its key orders
    int levels = 0;
    for (const Chapter* row : data_.GetChapter(Shop)) {
        levels = std::max(levels, row->Level);
        if (row->CanGetkey == 1) ++keys[row->Group];
    }
    EXPECT_GE(levels, 15);
    for (int lv = 1; lv <= levels; ++lv)
        EXPECT_EQ(data_.GetChapterByLv(Shop, lv).size(), 3u) << "level " << lv;
    int total = 0;
    for (const auto& [group, count] : keys)
        total += count;
    const ShopData* shop = data_.GetShopData(Shop);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->key_max, total);
    EXPECT_NE(data_.GetLanguage(shop->name_id), "");
}

// The kitchen finds its pictures by these names; a wrong one shows nothing and says nothing.
TEST_F(Restaurant4Tables, EveryPictureTheRowsAndDishesNameExists) {
    std::vector<std::string> names;
    for (const ShopUpgradeData* row : data_.GetShopUpgradeDatas(Shop))
        for (const std::string& name :
             {row->img_idle, row->img_raw, row->img_cooked, row->img_burned, row->img_food, row->img_upgrade})
            if (!IsNone(name)) names.push_back(name);
    for (const FoodData* dish : data_.GetAllFoodData(Shop)) {
        const std::string cells = IsNone(dish->ingredients_group2)
                                      ? dish->ingredients_group1
                                      : fmt::format("{},{}", dish->ingredients_group1, dish->ingredients_group2);
        const auto groups = SplitCell(cells, ",");
        const auto layers = SplitCell(dish->img_hierarchy, ",");
        EXPECT_EQ(layers.size(), groups.size()) << "a picture a group, dish " << dish->id;
        EXPECT_EQ(dish->needfoodImg, dish->img_hierarchy) << "the order shows the dish, dish " << dish->id;
        for (const std::string& layer : layers)
            for (int lv = 1; lv <= 3; ++lv) {
                const auto at = layer.find("{0}");
                names.push_back(at == std::string::npos
                                    ? layer
                                    : fmt::format("{}{}{}", layer.substr(0, at), lv, layer.substr(at + 3)));
            }
    }
    for (int id : {Shop, HolidayShop}) {
        const ShopBgData* art = data_.GetShopBgDataById(id);
        ASSERT_NE(art, nullptr) << id;
        names.insert(names.end(), {art->chapter_bg, art->chapter_desk, art->holiday_bg, art->holiday_desk});
    }
    const ShopData* shop = data_.GetShopData(Shop);
    names.insert(names.end(), {shop->chapter_icon, shop->food_icon, shop->shopNormal, shop->shopNormal_Unlock});
    names.insert(names.end(), {"Shop4_Trash_Open", "Shop4_Trash_Close", "OvenAnim"});
    for (const std::string& name : names)
        EXPECT_TRUE(IsResource(name)) << name;
    const auto looks = ParseIntList(data_.GetChapterGuests(Shop)->random);
    ASSERT_TRUE(looks);
    for (int id : *looks)
        EXPECT_NE(data_.GetCustomerBy(id), nullptr) << id;
}

}  // namespace
