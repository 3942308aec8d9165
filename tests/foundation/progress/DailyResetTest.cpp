// The two daily resets: the device's new day at start, and each new web day.
#include "ProgressFixture.h"

#include <gtest/gtest.h>

using engine::CivilTime;

namespace {

// Drives the two resets by planting a last exit time and a web time, running the reset and reading
// the saved values back. The device reset happens in Init, which compares the exit time with the
// fixture's start time on 15 May 2024; the web reset happens in RestDateNextDay, after Init has
// read the exit time. State has to be planted before the step that reads it, and tests that loop
// over cases wipe the store between them. Dates default to noon, so a case about midnight names
// its hour.
CivilTime Day(int year, int month, int day, int hour = 12) {
    return CivilTime::FromFields(year, month, day, hour);
}

}  // namespace

class StartOfDay : public progresstest::ProgressTest {
protected:
    // Puts 2 in seven counters, so Counters() gives 7 * 2 = 14 when nothing was cleared and 0
    // after a reset.
    void SetCounters() {
        ladle::Saved<int>* counters[] = {&Player().DoubleCoinTimes, &Player().FreeCoinTimes, &Player().FreeGemTimes,
                                         &Player().SecretTimes,     &Player().ShowWinAd,     &Player().ShowAddLove,
                                         &Player().DailyTaskTimes};
        for (auto* c : counters)
            c->Set(2);
        Player().DaliyTaskButttonClick = true;
    }
    int Counters() {
        return Player().DoubleCoinTimes + Player().FreeCoinTimes + Player().FreeGemTimes + Player().SecretTimes +
               Player().ShowWinAd + Player().ShowAddLove + Player().DailyTaskTimes;
    }
};

TEST_F(StartOfDay, ANewDeviceDayClearsTheDayCounters) {
    SetCounters();
    SetOffline(progresstest::StartTime().AddDays(-1));
    Player().Init();
    EXPECT_EQ(Counters(), 0);
    EXPECT_FALSE(Player().DaliyTaskButttonClick);
}

TEST_F(StartOfDay, TheSameDayOrNoExitTimeKeepsThem) {
    SetCounters();
    SetOffline(Day(2024, 5, 15, 0));
    Player().Init();
    EXPECT_EQ(Counters(), 14);
    // Without a stored exit time there is no earlier day to compare with: the counters stay, and
    // OffLineTime falls back to the device's time.
    Store().DeleteKey("OFFLINETIME");
    Player().Init();
    EXPECT_EQ(Counters(), 14);
    EXPECT_EQ(Player().OffLineTime, progresstest::StartTime());
    EXPECT_TRUE(Player().DaliyTaskButttonClick);
}

class WebDay : public progresstest::ProgressTest {
protected:
    /// Starts with the last exit at `offline`, and runs the web-day reset at `web`.
    void Run(CivilTime offline, CivilTime web) {
        // Init reads the exit time, so it has to be stored first; RestDateNextDay then compares
        // the web time with the value Init read.
        SetOffline(offline);
        Player().Init();
        SetWebTime(web);
        Player().RestDateNextDay();
    }
};

TEST_F(WebDay, ClearsTheDayCountersAndTheDailyMarkers) {
    ladle::Saved<int>* counters[] = {&Player().PlayActivityShopCount,
                                     &Player().InsertAd_GameWinNum,
                                     &Player().InsertAd_GameLoseNum,
                                     &Player().InsertAd_GameQuitNum,
                                     &Player().InsertAd_ActivityGameWintNum,
                                     &Player().InsertAd_ActivityGameLosetNum,
                                     &Player().InsertAd_ActivityGameQuittNum,
                                     &Player().InsertAd_HolidayWinNum,
                                     &Player().InsertAd_HolidayLoseNum,
                                     &Player().DaliyWacthVideoCount,
                                     &Player().UsedChefTrialCount};
    for (auto* c : counters)
        c->Set(3);
    // This and the timer below are moved off their reset values, 5 and 1 January 1970, so that the
    // reset shows.
    Player().NormalBoxNumAD = 0;
    Player().LastStroreBoxByAdTimer = progresstest::StartTime();
    Player().SetAdjustOnlyEvent("w3mzcd");
    Player().SetAdjustOnlyEvent("b3yd9t");
    Player().SetAdjustOnlyEvent("fr8bw1");

    Run(progresstest::StartTime(), progresstest::StartTime().AddDays(1));
    for (auto* c : counters)
        EXPECT_EQ(c->Get(), 0) << c->Key();
    EXPECT_EQ(Player().NormalBoxNumAD, 5);
    EXPECT_EQ(Player().LastStroreBoxByAdTimer.Get(), CivilTime::FromFields(1970, 1, 1));
    EXPECT_FALSE(Store().HasKey("w3mzcd"));
    EXPECT_FALSE(Store().HasKey("b3yd9t"));
    EXPECT_TRUE(Store().HasKey("fr8bw1"));  // a once-per-install marker stays
}

TEST_F(WebDay, TheLoginStreakGrowsOnlyOnTheNextCalendarDay) {
    struct Case {
        CivilTime offline, web;
        int before, after;
    };
    // Calendar days count, not hours: 31 December 23:00 to 1 January 0:00 is one hour and takes 1
    // to 2, while 01:00 to 23:00 on 5 February is 22 hours and leaves 2. A gap sets a running
    // streak to 0, yet in the last row a streak of 0 becomes 1 despite the 33 days between.
    const Case cases[] = {
        {Day(2024, 1, 31), Day(2024, 2, 1), 2, 3},  // across a month
        {Day(2024, 12, 31, 23), Day(2025, 1, 1, 0), 1, 2},
        {Day(2024, 2, 5), Day(2024, 2, 7), 2, 0},  // a day missed
        {Day(2024, 2, 7), Day(2024, 2, 5), 2, 0},  // the clock went back
        {Day(2024, 2, 5, 1), Day(2024, 2, 5, 23), 2, 2},
        {Day(2024, 2, 5), Day(2024, 3, 9), 0, 1},  // the first login counts one
    };
    for (const Case& c : cases) {
        // Wipes the marker fr8bw1 too: the first case reaches a streak of 3 and stores it, and it
        // would then fail the later cases, which expect none.
        Store().DeleteAll();
        Player().ContinuousLoginDays = c.before;
        Run(c.offline, c.web);
        EXPECT_EQ(Player().ContinuousLoginDays, c.after) << c.offline.FormatUs() << " to " << c.web.FormatUs();
        EXPECT_EQ(Store().HasKey("fr8bw1"), c.after == 3) << c.web.FormatUs();
    }
}

TEST_F(WebDay, ARunPastMidnightComparesWithTheExitTimeReadAtStart) {
    Player().ContinuousLoginDays = 2;
    Run(Day(2024, 5, 13), Day(2024, 5, 14));
    EXPECT_EQ(Player().ContinuousLoginDays, 3);
    // Init is not run again, so the exit time is still 13 May and this is two days after it: the
    // streak drops to 0, where a comparison with the last reset would have given 4.
    SetWebTime(Day(2024, 5, 15, 0));
    Player().RestDateNextDay();
    EXPECT_EQ(Player().ContinuousLoginDays, 0);
}

TEST_F(WebDay, TheSignInCycleRestartsWhenDaysWereMissedOrItWasUsedUp) {
    struct Case {
        // Three days have passed since the cycle began: 2 claims mean that a day was missed, 3 are
        // on schedule, and 7 equal the number of rewards, so the cycle is used up.
        int claimed;
        bool restarts;
    };
    // The cycle started three days before the web time; the fixture has seven sign-in rewards.
    for (const Case c : {Case{2, true}, Case{3, false}, Case{7, true}}) {
        Store().DeleteAll();
        const CivilTime cycleStart = Day(2024, 5, 10);
        Player().RetentionTime = cycleStart;
        Player().RetentionCount = c.claimed;
        Run(Day(2024, 5, 12), Day(2024, 5, 13, 13));
        EXPECT_EQ(Player().RetentionCount, c.restarts ? 0 : c.claimed) << c.claimed;
        // The web clock is not trusted here, so a restart takes the device's time.
        EXPECT_EQ(Player().RetentionTime.Get(), c.restarts ? progresstest::StartTime() : cycleStart) << c.claimed;
    }
}

// The load has already run when a test body starts, which is why the version entries stand first
// in both event lists below.
class OnceOnly : public progresstest::LoadedTest {};

TEST_F(OnceOnly, AMarkerKeyIsWrittenOnceAndAgainAfterItWasDeleted) {
    EXPECT_FALSE(Store().HasKey("play_click_New"));
    Player().SetGuideFireBaseEvent("play_click_New");
    EXPECT_EQ(Clear("play_click_New"), "1");
    const std::string marker = Store().GetString("play_click_New");
    Player().SetGuideFireBaseEvent("play_click_New");
    EXPECT_EQ(Store().GetString("play_click_New"), marker);
    // The presence of the key is what blocks a second write, so after the deletion the next call
    // stores 1 again.
    Store().DeleteKey("play_click_New");
    Player().SetGuideFireBaseEvent("play_click_New");
    EXPECT_EQ(Clear("play_click_New"), "1");
}

TEST_F(OnceOnly, EventAndParameterAreJoinedByAnUnderscore) {
    // This call joins X and Y_Z, the next X_Y and Z; both give X_Y_Z, so different pairs can share
    // one entry.
    Player().FirebaseParamOnlyEvent("X", "Y_Z", false);
    Player().FirebaseParamOnlyEvent("X_Y", "Z", false);  // the same entry: not sent again
    Player().FirebaseParamOnlyEvent("X", "A", true);
    EXPECT_EQ(Clear("FIREBASEEVENTLIST"), R"(["Version_User_7","X_Y_Z","X_A"])");
    Player().GAOnlyEvent("Shop_Open");
    Player().GAOnlyEvent("Shop_Open");
    EXPECT_EQ(Clear("GAEVENTLIST"), R"(["Version_User_1.0.3","Shop_Open"])");
}

// A clock that once ran ahead left claims and starts stamped in the future; they read as now, so that no
// once-a-day rule waits years for them.
TEST_F(StartOfDay, ClaimsStampedInTheFutureReadAsNow) {
    const CivilTime future = Day(2099, 1, 1);
    const CivilTime now = progresstest::StartTime();
    Player().RetentionTime = future;
    // The claim count decides how far the start moves: 3 claims turn 15 May into 12 May, the same
    // balance of days and claims that the sign-in cycle test above leaves running. A start of now
    // would set three claims against no days passed.
    Player().RetentionCount = 3;
    Player().LastGetDaliyAwardTime = future;
    Player().LastStroreBoxByAdTimer = future;
    Player().LastShowChefTrialTimeDate = future;
    Player().LastOnLineTimer = Day(2024, 5, 14);
    Player().SetHolidaySignRecivedDataTime(1, future);
    Player().SetHolidaySignRecivedDataTime(2, Day(2024, 5, 1));
    Player().Init();

    // The sign-in cycle: its third day is claimed, so its start moves back three days and today's claim is open.
    EXPECT_EQ(Player().RetentionTime.Get(), now.AddDays(-3));
    EXPECT_EQ(Player().LastGetDaliyAwardTime.Get(), now);
    EXPECT_EQ(Player().LastStroreBoxByAdTimer.Get(), now);
    EXPECT_EQ(Player().LastShowChefTrialTimeDate.Get(), now);
    EXPECT_EQ(Player().GetHolidaySignRecivedDataTime(1), now);
    EXPECT_EQ(Player().GetHolidaySignRecivedDataTime(2), Day(2024, 5, 1)) << "a time in the past is kept";
}
