// The run between the levels of an event restaurant: where a level starts from, its revive point and the play
// streak.
#include "tests/kitchen/event/EventFixture.h"

namespace eventtest {
namespace {

using ladle::ActivityManager;
using ladle::ActivityRunStart;

TEST_F(EventTest, ALevelStartsFromTheEntrySaveOrFromABoughtReviveWhoseSkillsBecomeTheRunsSkills) {
    ladle::PlayerInfo& p = player();
    p.SetActivityShopProgess(Shop, 4);
    p.SetActivityPlayerEnterExp(Shop, 7);
    p.SetActivityPlayerEnterPlayerLevel(Shop, 3);
    p.SetActivityShopSkill(Shop, {101, 105, 117});
    p.SetActivityShop_Resurrection_Level(Shop, 3);
    p.SetActivityShop_Resurrection_Exp(Shop, 2);
    p.SetActivityShopResurrectionPlayerLevel(Shop, 2);
    p.SetActivityShop_Resurrection_Skill(Shop, {101});

    ActivityRunStart entry = ActivityManager::RestoreRun(Shop);
    EXPECT_EQ(entry.level, 4);
    EXPECT_EQ(entry.exp, 7);
    EXPECT_EQ(entry.playerLevel, 3);
    EXPECT_EQ(entry.skills, (std::vector<int>{101, 105, 117}));
    EXPECT_EQ(p.ActivityLevel, 4);

    p.SetActivityShop_IsResurrection(Shop, true);
    ActivityRunStart revived = ActivityManager::RestoreRun(Shop);
    EXPECT_EQ(revived.level, 3);
    EXPECT_EQ(revived.exp, 2);
    EXPECT_EQ(revived.playerLevel, 2);
    EXPECT_EQ(revived.skills, std::vector<int>{101});
    EXPECT_EQ(p.CurActivityExp, 2);
    EXPECT_EQ(p.ActivityPlayerCurrentLevel, 2);
    // The flag is spent, and the lost attempt's skills are gone from the run for good.
    EXPECT_FALSE(p.GetActivityShop_IsResurrection(Shop));
    EXPECT_EQ(p.GetActivityShopSkill(Shop), std::vector<int>{101});
    EXPECT_EQ(ActivityManager::RestoreRun(Shop).level, 4);
}

TEST_F(EventTest, TheSecondChanceIsSpentPerRunAndComesBackWhenARunStartsAtLevelOne) {
    ladle::PlayerInfo& p = player();
    p.HadUsedSkill_118 = true;
    p.SetActivityShopProgess(Shop, 2);
    ActivityManager::RestoreRun(Shop);
    EXPECT_TRUE(p.HadUsedSkill_118);
    p.SetActivityShopProgess(Shop, 1);
    ActivityManager::RestoreRun(Shop);
    EXPECT_FALSE(p.HadUsedSkill_118);
}

TEST_F(EventTest, ARevivePointSavesTheLevelsEntryAndLevelOneSavesAFreshRun) {
    ladle::PlayerInfo& p = player();
    const ActivityRunStart entry{9, 3, 4, {101, 102}};
    ActivityManager::SaveRevivePoint(Shop, 3, entry);
    EXPECT_EQ(p.GetActivityShop_Resurrection_Level(Shop), 3);
    EXPECT_EQ(p.GetActivityShop_Resurrection_Exp(Shop), 9);
    EXPECT_EQ(p.GetActivityShopResurrectionPlayerLevel(Shop), 4);
    EXPECT_EQ(p.GetActivityShop_Resurrection_Skill(Shop), (std::vector<int>{101, 102}));

    ActivityManager::SaveRevivePoint(Shop, 2, {5, 2, 2, {118}});  // not a revive point: nothing changes
    EXPECT_EQ(p.GetActivityShop_Resurrection_Level(Shop), 3);

    ActivityManager::SaveRevivePoint(Shop, 1, entry);
    EXPECT_EQ(p.GetActivityShop_Resurrection_Level(Shop), 1);
    EXPECT_EQ(p.GetActivityShop_Resurrection_Exp(Shop), 0);
    EXPECT_EQ(p.GetActivityShopResurrectionPlayerLevel(Shop), 1);
    EXPECT_TRUE(p.GetActivityShop_Resurrection_Skill(Shop).empty());
}

TEST_F(EventTest, ThePlayStreakCountsWholeDaysSinceItsStart) {
    struct Case {
        int streak, days, next;
        bool restart;
    };
    for (const Case& c : std::vector<Case>{{1, 0, 1, false},   // a second level on the first day
                                           {2, 1, 2, false},   // a second level on day 2
                                           {1, 1, 2, false},   // the next day
                                           {2, 2, 3, false},   // the day after
                                           {3, 5, 1, true},    // a gap
                                           {2, 31, 1, true}})  // a month later
    {
        bool restart = !c.restart;
        EXPECT_EQ(ActivityManager::NextStreak(c.streak, c.days, restart), c.next) << c.streak << " after " << c.days;
        EXPECT_EQ(restart, c.restart) << c.streak << " after " << c.days;
    }

    // The same day of another month is another day: the streak starts again, from today.
    ladle::PlayerInfo& p = player();
    const engine::CivilTime now = app_.DeviceNow();
    const engine::CivilTime monthAgo = now.AddDays(-31);
    p.HistoryDateTime = monthAgo.FormatUs();
    p.ContinuouslyPlay = 1;
    StartLevel(1);
    EXPECT_EQ(p.ContinuouslyPlay, 1);
    EXPECT_EQ(static_cast<std::string>(p.HistoryDateTime), now.FormatUs());
    p.HistoryDateTime = now.AddDays(-1).FormatUs();
    StartLevel(1);
    EXPECT_EQ(p.ContinuouslyPlay, 2);
}

TEST_F(EventTest, StartUpRestoresTheRunSetsTheChaptersIngredientLevelsAndSavesTheRevivePoint) {
    ladle::PlayerInfo& p = player();
    p.SetActivityPlayerEnterExp(Shop, 6);
    p.SetActivityPlayerEnterPlayerLevel(Shop, 2);
    p.SetActivityMateriaLv(28, 3);  // bought earlier: the event follows its chapters instead
    RecordingDriver& driver = StartLevel(3, {101, 116});
    EXPECT_EQ(ladle::GameManager::Instance().GameType, ladle::GameType::ActivityGame);
    EXPECT_EQ(p.CurrentPlayActivityShopId, Shop);
    ASSERT_TRUE(driver.chapter);
    EXPECT_EQ(driver.chapter->ID, 3);
    EXPECT_EQ(driver.ShopEnterExp, 6);
    EXPECT_EQ(driver.ShopEnterPlayerLevel, 2);
    ASSERT_EQ(driver.CurSelectBuffs.size(), 2u);
    EXPECT_EQ(driver.CurSelectBuffs[1]->buffType, 116);
    EXPECT_EQ(driver.Chapter_TargetIdList, (std::vector<int>{101, 102, 103}));
    // Level 2 set bread to 2 after level 1 set it to 1; the drink stays at level 1's.
    EXPECT_EQ(p.GetActivityMateriaLv(22), 2);
    EXPECT_EQ(p.GetActivityMateriaLv(21), 1);
    EXPECT_NE(p.GetActivityMateriaLv(28), 3);
    EXPECT_EQ(driver.gameRestTime, -1);
    EXPECT_EQ(p.GetActivityShop_Resurrection_Level(Shop), 3);
    EXPECT_EQ(p.GetActivityShop_Resurrection_Exp(Shop), 6);
    EXPECT_EQ(p.GetActivityShop_Resurrection_Skill(Shop), (std::vector<int>{101, 116}));
}

}  // namespace
}  // namespace eventtest
