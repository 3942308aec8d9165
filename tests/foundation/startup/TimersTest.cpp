// The global clocks: the cooking-sprint countdown, the checks that wait for the menu, and the web clock after a
// return from the background.
#include "tests/foundation/startup/StartupFixture.h"

#include "foundation/services/NetWorkTime.h"

namespace {

using startuptest::GameRun;

constexpr float Step = 0.02f;

TEST(Timers, TheSprintCountdownShowsHoursMinutesAndSeconds) {
    GameRun run;
    run.Start();
    ladle::GameManager& game = run.Game();
    game.SprintBackTime = 3661;
    // One step takes 0.99 to 1.01, past a full second, so the countdown drops from 3661 to 3660,
    // which is 1 h, 1 min and 0 s.
    game.sprintTimer = 0.99f;
    game.OnFixedStep(Step);
    EXPECT_EQ(game.SprintBackTime, 3660);
    EXPECT_EQ(game.sprint_Hour, 1);
    EXPECT_EQ(game.sprint_Min, 1);
    EXPECT_EQ(game.sprint_Scenced, 0);
}

TEST(Timers, AnEndedSprintPeriodClearsItsPoints) {
    GameRun run;
    run.Start();
    run.Player().CookingSprintProgess = 40;
    // The same step takes the last second away, and reaching zero clears the points.
    run.Game().SprintBackTime = 1;
    run.Game().sprintTimer = 0.99f;
    run.Game().OnFixedStep(Step);
    EXPECT_EQ(run.Player().CookingSprintProgess.Get(), 0);
}

TEST(Timers, OutsideTheMenuTheDailyCheckComesBackASecondLater) {
    GameRun run;
    run.Start();
    run.Player().CheckDailyStarting = true;
    // The step brings the timer to 60, where the check is due. Outside the menu it goes back to 59
    // instead of 0, so the check is tried again after one second.
    run.Game().mTimerSixSecond = 60 - Step;
    run.Game().OnFixedStep(Step);
    EXPECT_FLOAT_EQ(run.Game().mTimerSixSecond, 59);
}

TEST(Timers, AChefTrialEndingOutsideTheMenuHoldsAtOneSecond) {
    GameRun run;
    run.Start();
    // The step would use up the last second, but the trial stays at 1 until the menu can handle
    // its end.
    run.Game().ChefTrialTimer = 1;
    run.Game().trialTimer = 0.99f;
    run.Game().OnFixedStep(Step);
    EXPECT_EQ(run.Game().ChefTrialTimer, 1);
}

TEST(Timers, AReturnFromTheBackgroundMovesTheWebClockByWholeSeconds) {
    struct Case {
        bool enteredMenu;
        double moved;
    } const cases[] = {{true, 125}, {false, 0}};
    for (const Case& c : cases) {
        GameRun run;
        run.Start();
        ladle::NetWorkTime& web = ladle::NetWorkTime::Instance();
        web.current_Timer = 0;  // no request in between
        run.Game().IsEnterMap = c.enteredMenu;
        const engine::CivilTime before = web.WebDateTime;
        run.Game().OnAppPause(true);
        // One long frame stands for the time in the background. Of its 125.7 s the web clock takes
        // 125, and none if the menu was never entered.
        run.App().Frame(125.7f);
        run.Game().OnAppPause(false);
        EXPECT_EQ(web.WebDateTime - before, c.moved);
    }
}

}  // namespace
