// Restaurant 7's tables as shipped and as the build makes them from its level recipe: every picture the bistro's
// rows name exists, its machines fit the places the kitchen has, and its levels hold together with the keys the
// map counts.
#include "foundation/services/LiveState.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "tests/foundation/TableFixture.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace ladle;

namespace {

constexpr int Shop = 7;

// The constructor leaves the log untouched, so the Take that closes each test covers loading
// errors as well as those of the test's own lookups.
class Restaurant7Tables : public ::testing::Test {
protected:
    Restaurant7Tables() : app_(foundationtest::HeadlessConfig(LADLE_SOURCE_ASSETS, LADLE_BUILD_ASSETS)), log_(app_) {
        Live() = {};
        Live().game.languageType.Set([] { return LanguageType::English; });
        EXPECT_TRUE(data_.Init()) << data_.LoadError();
    }
    ~Restaurant7Tables() override { Live() = {}; }

    // Walks all resource rows for each name asked; the match is exact, including case.
    bool IsResource(const std::string& name) const {
        for (const ResourcesData* row : data_.GetAllResourcesDatas())
            if (row->resName == name) return true;
        return false;
    }

    // Puts the level in place of the first "{0}": "Pan_{0}" at level 2 gives "Pan_2", the 3 being
    // the length of the mark. A pattern without the mark comes back unchanged, so a picture shared
    // by all levels is simply checked three times. No other braces are interpreted, unlike with a
    // format call.
    static std::string AtLevel(const std::string& pattern, int level) {
        const auto at = pattern.find("{0}");
        if (at == std::string::npos) return pattern;
        return fmt::format("{}{}{}", pattern.substr(0, at), level, pattern.substr(at + 3));
    }

    // Has to be declared before log_, which registers its listener on this App while it is built.
    engine::App app_;
    foundationtest::ErrorLog log_;
    GameData& data_ = GameData::Instance();
};

TEST_F(Restaurant7Tables, EveryPictureTheRowsNameExists) {
    std::vector<std::string> names;
    for (const ShopUpgradeData* row : data_.GetShopUpgradeDatas(Shop))
        for (const std::string& name :
             {row->img_idle, row->img_raw, row->img_cooked, row->img_burned, row->img_food, row->img_upgrade})
            if (!IsNone(name)) names.push_back(name);
    // Both cells may list several patterns divided by commas, and each pattern must have its
    // picture at all three levels, not just at the levels some order uses.
    for (const FoodData* dish : data_.GetAllFoodData(Shop))
        for (const std::string* cell : {&dish->img_hierarchy, &dish->needfoodImg})
            for (const std::string& pattern : SplitCell(*cell, ","))
                for (int lv = 1; lv <= 3; ++lv)
                    names.push_back(AtLevel(pattern, lv));
    const ShopData* shop = data_.GetShopData(Shop);
    ASSERT_NE(shop, nullptr);
    names.insert(names.end(), {shop->chapter_icon, shop->food_icon, shop->shopNormal, shop->shopNormal_Unlock});
    const ShopBgData* art = data_.GetShopBgDataById(Shop);
    ASSERT_NE(art, nullptr);
    names.insert(names.end(), {art->chapter_bg, art->chapter_desk});
    // What the kitchen asks for by these very names: the bin's lid and the pans of places not yet bought.
    names.insert(names.end(), {"Shop7_lajitong_open", "Shop7_lajitong_close", "Shop7_kaowoniu_Open",
                               "Shop7_kaowoniu_Close", "Shop7_bingguogaiM_0", "rigs/Shop7Oven", "rigs/Shop7Knife"});
    // Not fatal, so a single run reports the whole list of missing names.
    for (const std::string& name : names)
        EXPECT_TRUE(IsResource(name)) << name;
    EXPECT_EQ(log_.Take(), std::vector<std::string>{});
}

TEST_F(Restaurant7Tables, TheMachinesFitTheirPlacesAndTheLevelsTheirKeys) {
    for (int group = 92; group <= 107; ++group)
        for (int lv = 1; lv <= 3; ++lv) {
            // The fatal check here covers the rows of groups 92 to 107 at levels 1 to 3. The loops
            // below dereference rows of the same groups without asking again, so a group added
            // there must lie in this range.
            const ShopUpgradeData* row = data_.GetShopUpgradeData(Shop, group, lv);
            ASSERT_NE(row, nullptr) << group << " at " << lv;
            EXPECT_NE(data_.GetLanguage(row->name_id), "") << row->name_id;
            EXPECT_LE(row->number, 3) << group << ": three places, pans or plates";
        }
    // A machine group's id is what its pans cook; the fountain has one place a level; the timed machines cook.
    const std::map<int, int> makes = {{92, 93}, {94, 95}, {98, 99}, {102, 103}, {105, 104}};
    for (const auto& [machine, item] : makes)
        for (int lv = 1; lv <= 3; ++lv) {
            const ShopUpgradeData* row = data_.GetShopUpgradeData(Shop, machine, lv);
            EXPECT_EQ(row->produceId, item) << machine;
            EXPECT_GT(row->seconds, 0) << machine;
            // The place limit follows the level for this machine alone: one place at level 1, two
            // at most at level 2. The other machines have just the limit of three from above.
            if (machine == 92) {
                EXPECT_LE(row->number, lv);
            }
        }
    // These are the items that machines 94, 98 and 102 make. The flag is looked for on the item's
    // row, and at level 1 only.
    for (int burns : {95, 99, 103})
        EXPECT_EQ(data_.GetShopUpgradeData(Shop, burns, 1)->burning, 1) << burns;

    std::map<int, int> keys;  // group -> key orders
    int levels = 0;
    for (const Chapter* row : data_.GetChapter(Shop)) {
        levels = std::max(levels, row->Level);
        // An order gives a key when CanGetkey is 1. The count is kept by group, but here just its
        // sum matters.
        if (row->CanGetkey == 1) ++keys[row->Group];
        for (const Mission* customer : data_.GetMissionS(Shop, row->Level, row->Orde))
            for (int food : {customer->food1, customer->food2, customer->food3})
                if (food != -1) {
                    EXPECT_NE(data_.GetFoodDataBy(Shop, food), nullptr) << food;
                }
    }
    // Takes the highest level number seen, so it says how far the path reaches and not that each
    // level in between has rows.
    EXPECT_GE(levels, 15);
    int total = 0;
    for (const auto& [group, count] : keys)
        total += count;
    // The total shown for the restaurant must equal the key orders in its chapter rows; adding or
    // removing a key order means changing key_max with it.
    EXPECT_EQ(data_.GetShopData(Shop)->key_max, total);
    EXPECT_EQ(log_.Take(), std::vector<std::string>{});
}

}  // namespace
