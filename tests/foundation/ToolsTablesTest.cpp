// The Tools helpers that read tables: event restaurants, finished restaurants and the new-item effect.
#include "foundation/services/LiveState.h"
#include "foundation/services/Tools.h"
#include "tests/foundation/TableFixture.h"
#include "tests/foundation/TableRows.h"

#include <gtest/gtest.h>

using namespace ladle;
using foundationtest::Row;
using foundationtest::Rows;

namespace {

// Each test writes the tables it needs, then calls Loaded(), then connects the hooks and asks
// Tools. Writing has to come first, because Loaded() runs Init over the files as they are at that
// moment.
class ToolsTablesTest : public foundationtest::TableTest {
protected:
    // Sets how many orders are finished, keyed by shop and level. A pair not in the map reads as
    // 0, so an empty map means nothing has been played. Calling it again replaces the whole map
    // and does not add to it.
    void Progress(std::map<std::pair<int, int>, int> finished) {
        finished_ = std::move(finished);
        Live().player.GetFinishOrde.Set([this](int shop, int level) {
            auto it = finished_.find({shop, level});
            return it == finished_.end() ? 0 : it->second;
        });
    }
    // A member and not a local of Progress, because the hook reads it through this long after
    // Progress has returned.
    std::map<std::pair<int, int>, int> finished_;
};

TEST_F(ToolsTablesTest, AnEventRestaurantOpensAfterItsConditionAndThePreviousOne) {
    // The condition reads shop, level, finished orders: "1,5,1" asks for one finished order at
    // level 5 of shop 1. Row fills the columns not given with 0 or an empty text.
    Write("ShopActivityData", Rows({Row<ShopActivityData>({{"id", 101}, {"condition", "1,5,1"}, {"maxLevel", 20}}),
                                    Row<ShopActivityData>({{"id", 102}, {"condition", "1,5,1"}, {"maxLevel", 20}}),
                                    Row<ShopActivityData>({{"id", 103}, {"condition", "-1"}, {"maxLevel", 20}})}));
    Loaded();
    // The hooks below capture these by reference, so assigning to one later changes what Tools
    // reads without connecting the hook again.
    bool all = false;
    int opened = 5, score = 0;
    Live().game.UnlockAllActivity.Set([&all] { return all; });
    Live().game.OpenedShop.Set([] { return 1; });
    Live().player.GetOpenedLv.Set([&opened](int) { return opened; });
    // Ignores the event id, so a score set here counts for each event alike.
    Live().player.GetActivityScore.Set([&score](int) { return score; });
    Progress({{{1, 5}, 1}});

    EXPECT_TRUE(Tools::IsUnlockActivityShop(101));
    EXPECT_FALSE(Tools::IsUnlockActivityShop(102));  // 101 not completed yet
    // The score now reaches the maxLevel of 20 that event 101 has, which completes it and lets 102
    // open with its own condition already met.
    score = 20;
    EXPECT_TRUE(Tools::IsUnlockActivityShop(102));
    EXPECT_TRUE(Tools::IsUnlockActivityShop(103));
    opened = 4;  // the level must also be open
    EXPECT_FALSE(Tools::IsUnlockActivityShop(101));
    // The progress is taken away while the open level goes back to 5, so the next refusal can come
    // from the missing order alone.
    Progress({});
    opened = 5;
    EXPECT_FALSE(Tools::IsUnlockActivityShop(101));
    // No row 109 was written, and an event without a row stays shut.
    EXPECT_FALSE(Tools::IsUnlockActivityShop(109));
    // The switch for all events wins over the condition: 101 opens although its progress is still
    // empty.
    all = true;
    EXPECT_TRUE(Tools::IsUnlockActivityShop(101));
}

TEST_F(ToolsTablesTest, ARestaurantIsThroughWhenEveryOrderOfEveryLevelIsFinished) {
    // Level 1 gets two orders and level 2 gets three, so the numbers needed differ between levels
    // and cannot be mixed up unnoticed.
    Write("Chapter_2", Rows({Row<Chapter>({{"ID", 1}, {"Level", 1}, {"Orde", 1}}),
                             Row<Chapter>({{"ID", 2}, {"Level", 1}, {"Orde", 2}}),
                             Row<Chapter>({{"ID", 3}, {"Level", 2}, {"Orde", 1}}),
                             Row<Chapter>({{"ID", 4}, {"Level", 2}, {"Orde", 2}}),
                             Row<Chapter>({{"ID", 5}, {"Level", 2}, {"Orde", 3}})}));
    Loaded();
    // The first case finishes 2 of 2 and 3 of 3 orders. The second leaves one order of level 2
    // open, and the last has no progress at all.
    const struct {
        std::map<std::pair<int, int>, int> finished;
        bool through;
    } cases[] = {
        {{{{2, 1}, 2}, {{2, 2}, 3}}, true},
        {{{{2, 1}, 2}, {{2, 2}, 2}}, false},
        {{{{2, 1}, 0}, {{2, 2}, 3}}, false},  // counting stops at the first unplayed level
        {{}, false},
    };
    for (const auto& c : cases) {
        Progress(c.finished);
        EXPECT_EQ(Tools::IsThroughAllOrderByShop(2), c.through);
    }
}

TEST_F(ToolsTablesTest, EventGroupsRevivalsAndTheLastReward) {
    Write("ShopActivityData", Rows({Row<ShopActivityData>({{"id", 101}, {"maxLevel", 6}, {"condition", "-1"}})}));
    std::vector<foundationtest::Json> levels;
    // The group is worked out by integer division: levels 1 to 3 give 1 and levels 4 to 6 give 2,
    // for example (4 - 1) / 3 + 1 = 2.
    for (int level = 1; level <= 6; ++level)
        levels.push_back(Row<Chapter>({{"ID", level}, {"Level", level}, {"Orde", 1}, {"Group", (level - 1) / 3 + 1}}));
    Write("Chapter_101", Rows(levels));
    // Levels 4 and 6 have two rows each that contradict one another, so the order of the rows
    // decides the answers below. The row of event 102 at level 9 is higher than any of 101's and
    // must not leak into its results.
    Write(
        "SkillChooseData",
        Rows({Row<SkillChooseData>({{"activityShopId", 101}, {"Level", 4}, {"is_resurrection", 1}, {"is_reward", -1}}),
              Row<SkillChooseData>({{"activityShopId", 101}, {"Level", 4}, {"is_resurrection", 0}}),
              Row<SkillChooseData>({{"activityShopId", 101}, {"Level", 6}, {"is_reward", -1}}),
              Row<SkillChooseData>({{"activityShopId", 101}, {"Level", 6}, {"is_reward", 1}}),
              Row<SkillChooseData>({{"activityShopId", 102}, {"Level", 9}, {"is_reward", 1}})}));
    Loaded();
    EXPECT_EQ(Tools::GetActityShopGroup(101, 2), 1);
    EXPECT_EQ(Tools::GetActityShopGroup(101, 50), 2);  // past the last level: its group
    // Finds the nearest revival level at or below the one asked: 5 falls back to 4. From 3 there
    // is none below, and the answer is level 1.
    EXPECT_EQ(Tools::GetResurrectionLevel(101, 5), 4);
    EXPECT_EQ(Tools::GetResurrectionLevel(101, 3), 1);
    EXPECT_TRUE(Tools::IsResurrectionLevel(101, 4));  // the first row of the level decides
    EXPECT_FALSE(Tools::IsResurrectionLevel(101, 5));
    EXPECT_TRUE(Tools::IsLastRewardLevel(101, 6));  // of equal highest levels the last row
    // Level 4 has reward cells too, but it is not the highest level of the event.
    EXPECT_FALSE(Tools::IsLastRewardLevel(101, 4));
    // Event 103 has no rows in this table, which reads as no reward level and not as an error.
    EXPECT_FALSE(Tools::IsLastRewardLevel(103, 6));
}

TEST_F(ToolsTablesTest, TheNewItemEffectShowsOnGroupsOpenedAtTheLevelJustOpened) {
    Write("Chapter_3", Rows({Row<Chapter>({{"ID", 1}, {"Level", 1}}), Row<Chapter>({{"ID", 2}, {"Level", 2}})}));
    Write("Chapter_203", Rows({Row<Chapter>({{"ID", 1}, {"Level", 1}}), Row<Chapter>({{"ID", 4}, {"Level", 2}})}));
    // The first row belongs to the normal restaurant alone, the second to the holiday and the
    // event. The conditions 2, 4 and 7 all differ, so a mode that read another mode's column would
    // give a wrong answer.
    Write("ShopUpgradeData", Rows({Row<ShopUpgradeData>({{"chapter_id", 3},
                                                         {"chapter_holiday_id", -1},
                                                         {"chapter_activity_id", -1},
                                                         {"group_id", 5},
                                                         {"level", 2},
                                                         {"unlock_conditions", 2}}),
                                   Row<ShopUpgradeData>({{"chapter_id", -1},
                                                         {"chapter_holiday_id", 203},
                                                         {"chapter_activity_id", 101},
                                                         {"group_id", 6},
                                                         {"level", 2},
                                                         {"unlock_holiday_conditions", 4},
                                                         {"unlock_activity_conditions", 7}})}));
    Loaded();
    // Captured by reference in the hooks, so the test changes mode and level by plain assignment.
    GameType type = GameType::NormalGame;
    int checkpoint = 2;
    Live().game.CurrentGameType.Set([&type] { return type; });
    Live().game.ShopLevel.Set([] { return 3; });
    Live().game.Checkpoint.Set([&checkpoint] { return checkpoint; });
    Live().player.GetOpenedLv.Set([](int) { return 2; });
    EXPECT_TRUE(Tools::CurIsUnlock(5, 2));
    checkpoint = 1;  // never on the first level
    EXPECT_FALSE(Tools::CurIsUnlock(5, 2));

    // In a holiday the order number 4 is compared with unlock_holiday_conditions, which is 4 for
    // group 6.
    type = GameType::Holiday;
    Live().holiday.HolidayShopLevel.Set([] { return 203; });
    Live().holiday.HolidayShopOrder.Set([] { return 4; });
    EXPECT_TRUE(Tools::CurIsUnlock(6, 2));
    // CurIsUnlock answers no in an event even for the same group and level; events are asked
    // through CurIsActivityUnlock.
    type = GameType::ActivityGame;
    EXPECT_FALSE(Tools::CurIsUnlock(6, 2));

    int eventLevel = 3;
    Live().player.ActivityShop.Set([] { return 101; });
    Live().player.ActivityLevel.Set([&eventLevel] { return eventLevel; });
    EXPECT_TRUE(Tools::CurIsActivityUnlock(6, 2));
    eventLevel = 7;
    EXPECT_FALSE(Tools::CurIsActivityUnlock(6, 2));
}

}  // namespace
