// Lives: the catch-up of the time away, the countdown step by step, unlimited lives, and what reaches the store.
#include "tests/foundation/startup/StartupFixture.h"

#include "foundation/progress/RewardIds.h"

namespace {

using ladle::PlainKey::ExitDateTime;
using ladle::PlainKey::Life;
using ladle::PlainKey::Strength;
using ladle::PlainKey::Timer;
using startuptest::GameRun;

constexpr float Step = 0.02f;

struct AwayCase {
    const char* what;
    int lives;
    float timer;  // seconds to the next life when the game was left; 0: no countdown ran
    double away;  // seconds; negative: the clock was set back
    int livesAfter;
    float timerAfter;
    bool counting;  // the countdown runs on after the catch-up
};

// The catch-up that the first regeneration step runs, from the stored exit time.
TEST(Lives, TimeAwayGivesBackTheLivesItEarned) {
    const AwayCase cases[] = {
        {"away long enough for every missing life", 5, 600, 7200, 8, 0, false},
        {"one life within the countdown's period", 6, 900, 1000, 7, 1700, true},
        {"two periods, the countdown outlasts the remainder", 3, 500, 4000, 5, 100, true},
        {"two periods, the remainder uses the countdown up too", 3, 300, 4000, 6, 1700, true},
        {"the remainder ends exactly on the countdown", 3, 400, 4000, 6, 1800, true},
        {"no countdown ran: a new one starts, no life is given", 7, 0, 10, 7, 1790, true},
        {"no countdown ran, away longer than a second", 5, 0, 600, 5, 1200, true},
        {"a clock set back counts as no time", 6, 900, -5000, 6, 900, true},
        {"a clock set back with no countdown starts a full one", 7, 0, -5000, 7, 1800, true},
    };
    for (const AwayCase& c : cases) {
        SCOPED_TRACE(c.what);
        GameRun run;
        run.Store().SetInt(Life, c.lives);
        run.Store().SetFloat(Timer, c.timer);
        run.Store().SetString(ExitDateTime, run.Ago(c.away));
        run.Start();
        run.Game().StartRenewPlayerLift = true;
        run.Game().RenewPlayerLift(0);
        EXPECT_EQ(run.Player().Life, c.livesAfter);
        EXPECT_NEAR(run.Player().Timer, c.timerAfter, 0.01);
        EXPECT_EQ(run.Game().runTimer, c.counting);
        EXPECT_EQ(run.Store().GetInt(Life), c.livesAfter) << "the lives granted are stored";
        EXPECT_TRUE(run.errors.empty());
    }
}

TEST(Lives, ALifeLostFromFullComesBackAfterOnePeriod) {
    GameRun run;
    run.Start();
    ladle::GameManager& game = run.Game();
    game.StartRenewPlayerLift = true;
    game.RenewPlayerLift(Step);
    game.ReduceLife(1);
    EXPECT_EQ(run.Store().GetInt(Life), 7);

    game.RenewPlayerLift(Step);
    EXPECT_TRUE(game.runTimer);
    EXPECT_NEAR(run.Player().Timer, 1800 - Step, 0.01);
    // The eighth life returns after 1800 s of fixed steps (give or take the rounding of the float countdown).
    int steps = 1;
    while (run.Player().Life < 8 && steps < 100000) {
        game.RenewPlayerLift(Step);
        ++steps;
    }
    EXPECT_NEAR(steps * Step, 1800, 5 * Step);
    EXPECT_EQ(run.Player().Life, 8);
    EXPECT_FALSE(game.runTimer);
    EXPECT_EQ(run.Player().Timer, 0);
    EXPECT_EQ(run.Store().GetInt(Life), 8);
}

TEST(Lives, LosingALifeCountsTheTimeAwayFirst) {
    // The penalty of a killed level: 5 lives two hours ago are 8 now, and the penalty leaves 7.
    GameRun run;
    run.Store().SetInt(Life, 5);
    run.Store().SetString(ExitDateTime, run.Ago(7200 + 1800));
    run.Start();
    run.Game().ReduceLife(1);
    EXPECT_EQ(run.Player().Life, 7);
    EXPECT_EQ(run.Store().GetString(ExitDateTime), run.Ago(0));
}

TEST(Lives, AKilledLevelCostsExactlyOneLife) {
    GameRun run;
    run.Store().SetInt(Life, 8);
    run.Player().isTaskKill = true;
    run.Start();
    EXPECT_FALSE(run.Player().isTaskKill.Get());
    EXPECT_EQ(run.Player().Life, 7);
    // The title and the loading scene take a while; the first steps give nothing back.
    run.App().ShiftDeviceClock(12);
    run.Game().StartRenewPlayerLift = true;
    run.Game().RenewPlayerLift(Step);
    EXPECT_EQ(run.Player().Life, 7);
    EXPECT_NEAR(run.Player().Timer, 1800 - 12 - Step, 0.5);
}

TEST(Lives, UnlimitedLivesLoseTheTimeAwayOnce) {
    struct Case {
        double away;
        float left;
    } const cases[] = {{1000, 2000}, {4000, 0}, {-1000, 3000}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away);
        GameRun run;
        run.Store().SetInt(Life, 4);
        run.Store().SetFloat(Strength, 3000);
        run.Store().SetString(ExitDateTime, run.Ago(c.away));
        run.Start();
        run.Game().StartRenewPlayerLift = true;
        run.Game().RenewPlayerLift(0);
        EXPECT_NEAR(run.Player().InfiniteStrength, c.left, 0.01);
        EXPECT_EQ(run.Player().Life, 8);
        // A return from the background does not take the time away again.
        run.Game().OnAppPause(true);
        run.App().ShiftDeviceClock(500);
        run.Game().OnAppPause(false);
        run.Game().RenewPlayerLift(0);
        EXPECT_NEAR(run.Player().InfiniteStrength, c.left, 0.01);
    }
}

TEST(Lives, UnlimitedLivesRunOutAtZero) {
    GameRun run;
    run.Start();
    run.Player().InfiniteStrength = 0.01f;
    run.Game().StartRenewPlayerLift = true;
    run.Game().RenewPlayerLift(Step);
    EXPECT_EQ(run.Player().InfiniteStrength, 0);
    run.Game().RenewPlayerLift(Step);
    EXPECT_EQ(run.Player().Life, 8);
    EXPECT_FALSE(run.Game().runTimer);
}

TEST(Lives, NothingIsTakenWhileUnlimitedLivesRun) {
    GameRun run;
    run.Store().SetString(ExitDateTime, run.Ago(50));
    run.Start();
    run.Player().InfiniteStrength = 600;
    run.Game().ReduceLife(1);
    EXPECT_EQ(run.Player().Life, 8);
    EXPECT_EQ(run.Store().GetString(ExitDateTime), run.Ago(50));
}

TEST(Lives, GrantsAreStoredAtOnce) {
    GameRun run;
    run.Store().SetInt(Life, 3);
    run.Store().SetString(ExitDateTime, run.Ago(60));
    run.Start();
    run.Game().StartRenewPlayerLift = true;
    run.Game().RenewPlayerLift(Step);
    run.Game().AddLife(2);
    EXPECT_EQ(run.Store().GetInt(Life), 5);
    run.Player().ChangePropCount(ladle::Reward::UnlimitedLivesMinutes, 30);
    EXPECT_FLOAT_EQ(run.Store().GetFloat(Strength), 1800);
}

TEST(Lives, APauseBeforeTheCatchUpKeepsTheStoredExitTime) {
    GameRun run;
    run.Store().SetInt(Life, 3);
    const std::string left = run.Ago(4 * 3600);
    run.Store().SetString(ExitDateTime, left);
    run.Start();
    run.Game().OnAppPause(true);
    EXPECT_EQ(run.Store().GetString(ExitDateTime), left);
    run.Game().OnQuit();
    EXPECT_EQ(run.Store().GetString(ExitDateTime), left);
    // Once the catch-up has run, leaving stamps now.
    run.Game().OnAppPause(false);
    run.Game().StartRenewPlayerLift = true;
    run.Game().RenewPlayerLift(Step);
    EXPECT_EQ(run.Player().Life, 8);
    run.Game().OnAppPause(true);
    EXPECT_EQ(run.Store().GetString(ExitDateTime), run.Ago(0));
}

TEST(Lives, TheFirstRunStoresFullLives) {
    GameRun run;
    run.Start();
    EXPECT_EQ(run.Store().GetInt(Life), 8);
    EXPECT_EQ(run.Player().Life, 8);
}

}  // namespace
