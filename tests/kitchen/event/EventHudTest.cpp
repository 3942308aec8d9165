// The event HUD: experience and level-ups, the combo's coins with the combo-bonus skill, the skill deal of the
// skill choices, and the win panel settling a level once.
#include "engine/core/Random.h"
#include "event_screens/ActivityShopWin.h"
#include "event_screens/ActivityUIManager.h"
#include "event_screens/CheckpointOverPanel.h"
#include "event_screens/EventHudRules.h"
#include "event_screens/SkillCards.h"
#include "tests/kitchen/event/EventFixture.h"

#include <algorithm>
#include <set>

using namespace ladle;
using eventtest::EventTest;
using eventtest::RecordingDriver;

namespace {

// Checks the HUD's pure rules with hand-made rows, then the HUD itself on running levels. The pure
// tests call free functions and need no level. The EventHudTest ones must call StartLevel first,
// because the HUD and the panels are reached through Instance(). They set counters on the player
// or the driver by hand, call the HUD, driver or panel method under test, and read the result back
// from the same objects.
BuffData Buff(const char* value) {
    BuffData buff;
    buff.buffAbility = value;
    return buff;
}

TEST(EventHudRules, TheExperienceALevelUpNeedsAndHowItCounts) {
    const BuffData quarter = Buff("0.25"), fifth = Buff("0.2");
    struct Need {
        int condition;
        const BuffData* buff;
        int expected;
    };
    // Two rows end on a half: 10 less a quarter is 7.5 and gives 8, while 6 less a quarter is 4.5
    // and gives 4. The last, 4 less a fifth, is 3.2 and gives 3.
    for (const Need& n : {Need{10, nullptr, 10}, Need{10, &quarter, 8}, Need{6, &quarter, 4}, Need{4, &fifth, 3}})
        EXPECT_EQ(NextLevelCondition(n.condition, n.buff), n.expected) << n.condition << " halves go to even";

    struct Count {
        int exp, next, left;
        bool levelUp;
    };
    // A count takes the need off once at most: 9 of 4 leaves 5, not 1. A need of 0 never levels
    // up, so the 2 points stay.
    for (const Count& c : {Count{4, 4, 0, true}, Count{5, 4, 1, true}, Count{9, 4, 5, true}, Count{3, 4, 3, false},
                           Count{2, 0, 2, false}}) {
        const ExpCount counted = CountExp(c.exp, c.next);
        EXPECT_EQ(counted.exp, c.left) << c.exp << " of " << c.next;
        EXPECT_EQ(counted.levelUp, c.levelUp) << c.exp << " of " << c.next;
    }
    EXPECT_FLOAT_EQ(ExpBarY(3, 6, 85), 42.5f);
    // A need of 0 must not reach a division, so the bar takes its full height of 85.
    EXPECT_FLOAT_EQ(ExpBarY(3, 0, 85), 85) << "nothing needed: full";
}

TEST(EventHudRules, TheComboBonusAddsOnlyToAComboThatPays) {
    const BuffData bonus = Buff("5"), malus = Buff("-20");
    EXPECT_EQ(ComboAward(10, nullptr), 10);
    EXPECT_EQ(ComboAward(10, &bonus), 15);
    EXPECT_EQ(ComboAward(0, &bonus), 0) << "a combo of no coins pays nothing, bonus or not";
    // 10 less 20 is below zero. The check allows 0 or a negative number, so callers must treat
    // both as no award.
    EXPECT_LE(ComboAward(10, &malus), 0) << "brought to nothing, it pays nothing";
}

TEST(SkillDeal, DealsFromTheUnownedOffersAndNeverMoreThanThereAre) {
    EXPECT_EQ(SkillCandidates({101, 102, 103, 104, 105}, {104, 102}), (std::vector<int>{101, 103, 105}));
    EXPECT_EQ(DealSize(false), 3);
    EXPECT_EQ(DealSize(true), 4) << "the extra-card skill";
    // The fixed seed makes the deals repeatable. One generator runs through all the rounds, so
    // each round continues its sequence.
    engine::Random rng(7);
    for (int round = 0; round < 20; ++round) {
        const std::vector<int> dealt = DealSkills({1, 2, 3, 4, 5, 6}, DealSize(true), rng);
        ASSERT_EQ(dealt.size(), 4u);
        EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()).size(), 4u) << "no card twice";
        for (int id : dealt)
            EXPECT_TRUE(id >= 1 && id <= 6);
    }
    std::vector<int> two = DealSkills({8, 9}, 3, rng);
    // The order of a deal is random, so it is sorted before the comparison.
    std::sort(two.begin(), two.end());
    EXPECT_EQ(two, (std::vector<int>{8, 9})) << "two candidates deal two cards";
    EXPECT_TRUE(DealSkills({}, 3, rng).empty());
}

TEST(SkillDeal, TheGridLaysSixCellsToARowAndCentresTheLastRow) {
    struct Case {
        int index, count;
        engine::vec2 at;
    };
    // Columns are 162 apart and rows 227. A full row runs from 0 to 810, so its middle is 405. Two
    // cells alone start at 324, which puts the second at 486; index 7 of 9 is the middle one of
    // three.
    const Case cases[] = {
        {0, 6, {0, -30}},   {5, 6, {810, -30}}, {6, 7, {405, -257}},  // a full row, and one cell alone below it
        {0, 1, {405, -30}}, {1, 2, {486, -30}}, {7, 9, {405, -257}},  // short rows sit in the middle
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkillGridPosition(c.index, c.count, -30), c.at) << c.index << " of " << c.count;
    // 58 above and below in a view of 306 leaves 190 for the row. In a view of 200 that would
    // leave only 5, so the margin of 30 wins below.
    EXPECT_EQ(SkillGridTop(3, 306), -58) << "one row is centred in the view";
    EXPECT_EQ(SkillGridTop(7, 306), -30) << "rows that scroll start at the top";
    EXPECT_EQ(SkillGridTop(2, 200), -30) << "never closer to the top than the margin";
}

class EventHudTest : public EventTest {
protected:
    // Call it only after a level was started with the HUD, because the pointer is not checked. It
    // is looked up on each call, so a loop that starts several levels does not hold on to an
    // earlier HUD.
    ActivityUIManager& Hud() { return *ActivityUIManager::Instance(); }
};

TEST_F(EventHudTest, ServedCustomersLevelTheEventPlayerUpOnceACount) {
    RecordingDriver& driver = StartLevel(1, {}, true);
    const int need = Hud().GetNextLevelCondition();
    // With a need of 1 the step below would count no experience and prove nothing.
    ASSERT_GT(need, 1);
    player().CurActivityExp = need - 1;
    Hud().ChangeExp();
    EXPECT_EQ(driver.IsNextLevel, 0);
    // Enough for two level-ups, to show that a single count takes only one.
    player().CurActivityExp = need * 2;
    Hud().ChangeExp();
    EXPECT_EQ(driver.IsNextLevel, 1);
    EXPECT_EQ(player().ActivityPlayerCurrentLevel, 2);
    EXPECT_EQ(player().CurActivityExp, need) << "one level-up a count; the rest stays";
    ASSERT_NE(driver.LevelActivity, nullptr);
    EXPECT_EQ(driver.LevelActivity->level, 2);
    EXPECT_TRUE(Hud().GetNode().Find("Title/GameShop/GameLevel/ActivityExpUpTips")->ActiveSelf());
}

TEST_F(EventHudTest, AFinishedComboPaysItsCoinsAndTheBonusSkillsToo) {
    for (bool bonus : {false, true}) {
        RecordingDriver& driver = StartLevel(1, bonus ? std::vector<int>{107} : std::vector<int>{}, true);
        driver.ActivityGamePause = false;
        Hud().ComboTo();
        Hud().ComboTo();
        // The combo pays only when its hold time has run out, so the wait goes just past it.
        Steps(Hud().comboHoldMaxTimer + 0.1f);
        const int table = 10;  // the Combo table's award for two dishes
        const int expected = bonus ? table + static_cast<int>(BuffValue(*driver.GetActivityBuff(107))) : table;
        EXPECT_EQ(driver.allComboEarn, expected) << (bonus ? "with" : "without") << " the bonus";
        EXPECT_EQ(driver.targetNum, expected) << "a coins level counts them";
        EXPECT_EQ(Hud().combo, 0);
    }
}

TEST_F(EventHudTest, AWinIsSettledOnceThoughTheEndCheckRunsAgain) {
    RecordingDriver& driver = StartLevel(2, {}, true);
    // Exactly the goal, which must already count as a win.
    driver.targetNum = driver.chapter->Target_1_Num;
    driver.CheckGameWin();
    EXPECT_EQ(player().GetActivityShopProgess(eventtest::Shop), 3);
    ASSERT_TRUE(ActivityShopWin::Instance()->GetNode().ActiveSelf());
    // The app went away over the level-up badge's flight; its pause panel's continue settles the level again.
    driver.ChangeGameStatus(true);
    // Without the guard this second check would store level 4.
    driver.CheckGameWin();
    EXPECT_EQ(player().GetActivityShopProgess(eventtest::Shop), 3) << "the next level is stored once";
    EXPECT_FALSE(ActivityShopWin::Instance()->SettleWin());
}

TEST_F(EventHudTest, AChoiceDealsTheOffersThereAreAndWithNoneGoesOnWithoutASkill) {
    struct Case {
        std::vector<int> owned;
        int cards;
    };
    for (const Case& c : {Case{{}, 2}, Case{{101}, 1}, Case{{101, 102}, 0}}) {
        RecordingDriver& driver = StartLevel(1, c.owned, true);
        // Set by hand in place of a level-up, so the choice has one to use even when it deals no
        // card.
        driver.IsNextLevel = 1;
        CheckpointOverPanel& choice = *CheckpointOverPanel::Instance();
        choice.InitCheckpointOver();
        EXPECT_EQ(choice.skillContainer->ChildCount(), c.cards) << c.owned.size() << " owned of the two offers";
        EXPECT_EQ(driver.IsNextLevel, 0) << "the level-up is used by its pick";
    }
}

}  // namespace
