// The upgrade lists' rules on their own: how a price splits into gems and coins, which row a list selects, and
// when a restaurant has every upgrade at its maximum.
#include "foundation/tables/LevelRecords.h"
#include "restaurant_info/FoodPanelControl.h"

#include <gtest/gtest.h>

#include <map>

using namespace ladle;

namespace {

TEST(UpgradePrice, SplitsTheShortfallIntoGemsAndCoins) {
    const struct {
        int gold, cost;
        bool coins;
        int gems, coinPart;
    } cases[] = {
        {200, 200, true, 0, 0},  // exactly enough pays in coins only
        {500, 200, true, 0, 0},
        {95, 200, false, 6, 80},  // ceil((200 - 90) / 20) = 6 gems, 200 - 120 = 80 coins, 15 coins left
        {9, 10, false, 1, 0},     // one gem, the 9 coins are kept
        {0, 50, false, 3, 0},     // ceil(2.5) = 3 gems, the coin part never goes below zero
        {199, 200, false, 1, 180},
        {100, 200, false, 5, 100},  // an even shortfall is not rounded up
    };
    for (const auto& c : cases) {
        const FoodPanelControl::Price p = FoodPanelControl::SplitPrice(c.gold, c.cost);
        EXPECT_EQ(p.coinsCover, c.coins) << c.gold << "/" << c.cost;
        if (c.coins) continue;
        EXPECT_EQ(p.gemP, c.gems) << c.gold << "/" << c.cost;
        EXPECT_EQ(p.coinP, c.coinPart) << c.gold << "/" << c.cost;
        EXPECT_LE(p.coinP, c.gold) << "never more coins than the player has";
    }
}

TEST(UpgradeSelection, RecommendationsThenUnlockedBelowMaxThenFirst) {
    using C = FoodPanelControl::Candidate;
    // group, shown level, level_max, unlock_conditions
    const std::vector<C> rows = {{21, 3, 3, 1}, {22, 1, 3, 4}, {23, 1, 3, 2}, {24, 2, 3, 1}};
    const std::map<int, int> saved = {{21, 3}, {22, 1}, {23, 1}, {24, 2}};
    const auto level = [&](int group) { return saved.at(group); };
    const int opened = 4;
    const struct {
        const char* what;
        std::string utensils, ingredients;
        int openedLv;
        int expected;
    } cases[] = {
        {"rule a: the machine side's recommendation", "24,3", "", opened, 3},
        {"rule b replaces rule a when it finds a row", "24,3", "23,2", opened, 2},
        {"rule b alone", "", "23,2", opened, 2},
        {"a reached recommendation falls through to rule c", "24,2", "", opened, 2},
        {"a group not shown falls through", "99,2", "", opened, 2},
        {"rule c skips the maximum and a row unlocking at the opened level", "", "", 2, 3},
        {"rule c: the first unlocked row below its maximum", "", "", opened, 2},
        {"malformed recommendations count as none", "24", "x,y", opened, 2},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FoodPanelControl::ChooseRow(rows, c.utensils, c.ingredients, c.openedLv, level), c.expected)
            << c.what;

    // Rule d: nothing below its maximum and unlocked, so the first row.
    const std::vector<C> allMax = {{21, 3, 3, 1}, {22, 1, 3, 5}};
    EXPECT_EQ(FoodPanelControl::ChooseRow(allMax, "", "", 4, level), 0);
    EXPECT_EQ(FoodPanelControl::ChooseRow({}, "21,3", "", 4, level), -1);
}

TEST(UpgradeAllAtMax, JudgesEachGroupAtItsFirstRow) {
    std::vector<ShopUpgradeData> table;
    const auto add = [&](int group, int level, int max) {
        ShopUpgradeData row;
        row.group_id = group;
        row.level = level;
        row.level_max = max;
        table.push_back(row);
    };
    for (int l = 1; l <= 3; ++l)
        add(21, l, 3);
    for (int l = 1; l <= 2; ++l)
        add(22, l, 2);
    std::vector<const ShopUpgradeData*> rows;
    for (const ShopUpgradeData& row : table)
        rows.push_back(&row);

    std::map<int, int> saved = {{21, 3}, {22, 2}};
    const auto level = [&](int group) { return saved.count(group) ? saved[group] : 1; };
    EXPECT_TRUE(FoodPanelControl::AllAtMax(rows, level));
    saved[22] = 1;
    EXPECT_FALSE(FoodPanelControl::AllAtMax(rows, level)) << "a two-level group one short";
    saved.erase(22);
    EXPECT_FALSE(FoodPanelControl::AllAtMax(rows, level)) << "a group never upgraded is at level 1";
}

}  // namespace
