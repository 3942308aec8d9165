// An event level's end: the clock, the wait before the end check, the last customer of a count level, the
// second chance of a run, and what a discard costs.
#include "engine/io/Assets.h"
#include "engine/ui/Text.h"
#include "tests/kitchen/event/EventFixture.h"

namespace eventtest {
namespace {

// Plays event levels in small time steps and checks when they settle, when the end check stops
// them, and what moves their progress. ChangeGameStatus(true) settles a level, and CheckGameWin
// then either pauses it, for a win or a miss, or lets a second chance play it on. StartLevel comes
// first in each test, as it supplies the driver whose flags and counters are read. Skills are
// passed to it as ids, so the same level can be run with and without one.
TEST_F(EventTest, ATimedLevelSettlesWhenItsClockRunsOutAndIsCheckedFiveSecondsLaterOrSevenAndAHalfWithTheSkill) {
    for (auto [skills, wait] : {std::pair{std::vector<int>{}, 5.0f}, {std::vector<int>{106}, 7.5f}}) {
        RecordingDriver& driver = StartLevel(2, skills);
        EXPECT_FLOAT_EQ(driver.gameRestTime, 10);
        Guests().curMission.clear();  // no customer walks out to end the level early
        // The steps straddle both limits: 9.9 s is just inside the clock of 10, and 0.2 s more is
        // just past it. The next step ends about 4.9 s into a wait of 5, and the last about 5.3 s
        // into it.
        Steps(9.9f);
        EXPECT_FALSE(driver.ActivityGameSettlement);
        Steps(0.2f);
        ASSERT_TRUE(driver.ActivityGameSettlement) << wait;
        Steps(wait - 0.2f);
        EXPECT_FALSE(driver.ActivityGamePause) << wait;
        Steps(0.4f);
        EXPECT_TRUE(driver.ActivityGamePause) << wait;  // the end check: the goal was missed
    }
}

TEST_F(EventTest, ACountLevelKeepsNoClockAndIsCheckedAsSoonAsItsLastCustomerHasWalkedOut) {
    RecordingDriver& driver = StartLevel(1);
    // -1 marks a level without a clock. It must stay as it is, since counting it down would look
    // like time running out.
    EXPECT_FLOAT_EQ(driver.gameRestTime, -1);
    Steps(3);
    EXPECT_FLOAT_EQ(driver.gameRestTime, -1);
    SeatCustomers(3);
    EXPECT_EQ(Guests().leaveIndex, 3);
    driver.ChangeGameStatus(true);  // the HUD settles the level when its count of customers reaches 0
    // The cap of 500 frames is 10 s of play, so a level that never ends fails the checks below
    // instead of hanging.
    for (int i = 0; i < 500 && !driver.ActivityGamePause; ++i)
        app_.Frame(0.02f);
    EXPECT_TRUE(driver.ActivityGamePause);
    EXPECT_LE(Guests().leaveIndex, 0);
    EXPECT_TRUE(Guests().mOnlineGuest.empty());
}

TEST_F(EventTest, TheSecondChanceGivesTwoMoreCustomersOrTwentySecondsOnceARun) {
    RecordingDriver& count = StartLevel(1, {118});
    count.ChangeGameStatus(true);
    // The goal is missed, but skill 118 is unspent: the check undoes the settlement and adds two
    // customers instead of pausing.
    count.CheckGameWin();
    EXPECT_TRUE(player().HadUsedSkill_118);
    EXPECT_FALSE(count.ActivityGameSettlement);
    EXPECT_FALSE(count.ActivityGamePause);
    EXPECT_EQ(Guests().leaveIndex, 2);
    EXPECT_EQ(Guests().curMission.size(), 2u);
    // Spent: the next miss goes to the continue offer and the level stays stopped.
    count.ChangeGameStatus(true);
    count.CheckGameWin();
    EXPECT_TRUE(count.ActivityGamePause);
    EXPECT_TRUE(count.ActivityGameSettlement);
    // Still the two from the first chance, so the second miss added nobody.
    EXPECT_EQ(Guests().leaveIndex, 2);

    // The flag is kept on the player and not on the driver. It is cleared by hand so that the
    // timed level has its chance unspent.
    player().HadUsedSkill_118 = false;
    RecordingDriver& timed = StartLevel(2, {118});
    timed.gameRestTime = 0;
    timed.ChangeGameStatus(true);
    timed.CheckGameWin();
    EXPECT_FLOAT_EQ(timed.gameRestTime, 20);
    EXPECT_FALSE(timed.ActivityGamePause);
    // The 20 s are run out by hand. The flag is now set, so this check gives no time and pauses
    // the level.
    timed.gameRestTime = 0;
    timed.CheckGameWin();
    EXPECT_FLOAT_EQ(timed.gameRestTime, 0);
    EXPECT_TRUE(timed.ActivityGamePause);
}

TEST_F(EventTest, AReachedGoalStopsTheLevelBehindItsWinPanel) {
    RecordingDriver& driver = StartLevel(1);
    // Kind 1 is coins, the kind this level counts.
    driver.AchievingSchedule(1, 40);
    driver.CheckGameWin();
    EXPECT_TRUE(driver.ActivityGamePause);
    EXPECT_EQ(player().HadUsedSkill_118, false);
}

TEST_F(EventTest, ProgressCountsOnlyTheGoalsKindAndNeverDropsBelowZero) {
    RecordingDriver& driver = StartLevel(1);  // a coins goal
    driver.AchievingSchedule(2, 1);
    driver.AchievingSchedule(3, 1);
    EXPECT_EQ(driver.targetNum, 0);
    driver.AchievingSchedule(1, 6);
    // 6 less 10 would be -4; the count stops at 0.
    driver.AchievingSchedule(1, -10);
    EXPECT_EQ(driver.targetNum, 0);
}

TEST_F(EventTest, ADiscardCostsItsValueOrNothingWithTheFreeBinAndEachKeepsTheLidOpenLonger) {
    for (auto [skills, cost] : {std::pair{std::vector<int>{}, 7}, {std::vector<int>{116}, 0}}) {
        RecordingDriver& driver = StartLevel(1, skills);
        // Coins are earned first so that the cost can show: 10 less 7 is 3, while from 0 the floor
        // would hide it.
        driver.AchievingSchedule(1, 10);
        driver.ReduceGold(7);
        EXPECT_EQ(driver.targetNum, 10 - cost);
        engine::Node* text = Root().Find("Content/Trash/Cover/TrashText");
        engine::Text* label = text ? text->Get<engine::Text>() : nullptr;
        ASSERT_TRUE(label);
        // With the free bin the label still appears and reads -0.
        EXPECT_EQ(label->GetText(), fmt::format("-{}", cost));
    }
    RecordingDriver& driver = StartLevel(1);
    driver.trashSprites[0] = app_.GetAssets().GetSprite("shop1kit/lajitonggaikai1");
    driver.trashSprites[1] = app_.GetAssets().GetSprite("shop1kit/lajitonggaiguan1");
    engine::Image* lid = Root().Find("Content/Trash/Cover")->Get<engine::Image>();
    driver.ReduceGold(1);
    driver.ReduceGold(1);
    // Two discards in a row leave about 0.6 s on the timer, so the lid is still open after 0.4 s
    // and shut after 0.7 s.
    EXPECT_NEAR(driver.Timer, 0.6f, 0.05f);
    Steps(0.4f);
    EXPECT_EQ(lid->GetSprite(), driver.trashSprites[0].Get());
    Steps(0.3f);
    EXPECT_EQ(lid->GetSprite(), driver.trashSprites[1].Get());
}

TEST_F(EventTest, ABrokenConstraintPausesTheLevelUnlessARunSkillWaivesIt) {
    RecordingDriver& driver = StartLevel(3);
    EXPECT_TRUE(driver.CheckChapter_Target(101));
    EXPECT_TRUE(driver.CheckChapter_Target(102));
    EXPECT_TRUE(driver.CheckChapter_Target(103));
    driver.FoodDiscarded(3, {});
    // The pause is looked for a few frames after the discard, not straight away.
    Steps(0.1f);
    EXPECT_TRUE(driver.ActivityGamePause);

    RecordingDriver& waived = StartLevel(3, {112, 113, 114});
    for (int type : {101, 102, 103})
        EXPECT_FALSE(waived.CheckChapter_Target(type)) << type;
    waived.FoodDiscarded(3, {});
    Steps(0.1f);
    EXPECT_FALSE(waived.ActivityGamePause);
    EXPECT_FALSE(StartLevel(1).CheckChapter_Target(101));  // a level without constraints
}

}  // namespace
}  // namespace eventtest
