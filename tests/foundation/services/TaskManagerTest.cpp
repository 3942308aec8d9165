// Counting achievements and daily tasks: the login streak and the wins of one day across date changes, add and
// set types, reached entries, and the stars that hold a daily task's count.
#include "engine/io/PrefStore.h"
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/TaskManager.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "tests/foundation/services/ServiceFixture.h"

#include <optional>

using namespace ladle;
using engine::CivilTime;

namespace {

// Reports go in as a type, an argument and a value, and the counts come back out of PlayerInfo.
// The first tests check two fixed rules, the login streak and the list of set types, without an
// App. The others run on a fixture with its own daily tasks and achievement rows, where an
// argument of -1 in a row accepts any argument. Dates are built here at noon unless an hour is
// given, since most cases turn on the calendar date and not on the time.
CivilTime Day(int y, int m, int d, int h = 12) {
    return CivilTime::FromFields(y, m, d, h, 0, 0);
}

// Calendar dates are compared, not elapsed hours: from 23:00 to midnight is one hour but counts as
// the next day. A gap, a clock set back, or a matching day number in another month starts again at
// 1.
TEST(LoginStreak, AddsOneOnlyOnTheNextCalendarDate) {
    struct Case {
        const char* name;
        CivilTime now, lastExit;
        int streak;
        // Empty means that the stored streak is left as it is, which differs from writing the same
        // number again.
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"second start on the same day keeps it", Day(2024, 5, 15, 20), Day(2024, 5, 15, 8), 3, std::nullopt},
        {"first start ever on the same day", Day(2024, 5, 15, 20), Day(2024, 5, 15, 8), 0, 1},
        {"next day", Day(2024, 5, 16, 0), Day(2024, 5, 15, 23), 3, 4},
        {"31st then 1st", Day(2024, 2, 1), Day(2024, 1, 31), 3, 4},
        {"new year", Day(2025, 1, 1), Day(2024, 12, 31), 6, 7},
        {"leap day", Day(2024, 3, 1), Day(2024, 2, 29), 2, 3},
        {"a day skipped", Day(2024, 5, 17), Day(2024, 5, 15), 3, 1},
        {"next day-of-month of a later month", Day(2024, 5, 6), Day(2024, 3, 5), 3, 1},
        {"the clock went back", Day(2024, 5, 14), Day(2024, 5, 15), 3, 1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(TaskManager::NextLoginStreak(c.now, c.lastExit, c.streak), c.expected) << c.name;
}

TEST(AchievementTypes, SetTypesAreSixToElevenAndFifteen) {
    // Goes past both ends of the range and over the gap from 12 to 14, so that 15 is shown to
    // stand alone.
    for (int type = 0; type < 20; ++type) {
        const bool set = (type >= 6 && type <= 11) || type == 15;
        EXPECT_EQ(TaskManager::IsSetType(type), set) << type;
    }
}

class Tasks : public servicetest::ServiceTest {
protected:
    Tasks() {
        const std::string rest = R"("group": 1, "star": 1, "itemName_Id": 0, "note": "", "refresh_conditions1": 0, )"
                                 R"("refresh_conditions2": 0, "reward": "1,10", "icon": "-1", "shop": 0)";
        // Task 1 takes any argument and has a goal of 3; task 2 counts only argument 1101 and has
        // a goal of 2. The table must be written before Tables() reads it.
        Write("Daytask", "[\n" + JsonRow(rest, R"("num": 1, "type": 18, "target_Arg1": -1, "target_Arg2": 3)") + ",\n" +
                             JsonRow(rest, R"("num": 2, "type": 16, "target_Arg1": 1101, "target_Arg2": 2)") + "\n]");
        Tables();
        PlayerInfo::Instance().Init();
        Task().Init();
        // Rows of the fixture's own.
        rows = {Row(1, 2, 5, 1), Row(2, 2, -1, 3), Row(3, 10, -1, 5), Row(4, 1, -1, 1), Row(5, 11, -1, 3)};
        // Done after Init, so that only the fixture's rows are counted. The list holds their
        // addresses.
        Task().achievements.clear();
        for (const Achievement& row : rows)
            Task().achievements.push_back(&row);
    }
    static Achievement Row(int num, int type, int arg1, int arg2) {
        Achievement row;
        row.num = num;
        row.type = type;
        row.target_Arg1 = arg1;
        row.target_Arg2 = arg2;
        return row;
    }
    static TaskManager& Task() { return TaskManager::Instance(); }
    static PlayerInfo& Player() { return PlayerInfo::Instance(); }
    // Empty when no report has yet created an entry for the id. It returns a copy, so it has to be
    // called again after each report to see the new progress.
    static std::optional<AchievementData> Entry(int id) {
        for (const AchievementData& data : Player().GetAchievementData())
            if (data.Id == id) return data;
        return std::nullopt;
    }
    // Must not be resized or reassigned once the constructor has run, because the manager's list
    // points into it.
    std::vector<Achievement> rows;
};

// Row 1 asks for argument 5 and row 2 for any, so the two reports give 1 and 2. Row 2 stays below
// its goal of 3 and is still counting.
TEST_F(Tasks, AddTypesCountOnlyTheirArgument) {
    Task().CheckAchievement(2, 5, 1);  // a combo of 5: both rows
    Task().CheckAchievement(2, 6, 1);  // a combo of 6: only the row for any combo
    EXPECT_EQ(Entry(1)->Progress, 1);
    EXPECT_EQ(Entry(2)->Progress, 2);
}

// Row 3 has a goal of 5. The value goes to 3, down to 1, then to 5, which marks it as reached; the
// last report of 1 is ignored because a reached entry is frozen. Its id is listed as finished
// once.
TEST_F(Tasks, SetTypesReplaceTheProgressUntilReached) {
    Task().CheckAchievement(10, -1, 3);
    Task().CheckAchievement(10, -1, 1);
    EXPECT_EQ(Entry(3)->Progress, 1) << "a broken streak lowers it";
    Task().CheckAchievement(10, -1, 5);
    Task().CheckAchievement(10, -1, 1);
    EXPECT_EQ(Entry(3)->Progress, 5);
    EXPECT_EQ(Entry(3)->Status, 1);
    EXPECT_EQ(Player().GetAchFinishId(), std::vector<int>{3});
}

// Row 4 has a goal of 1 and no entry yet, so the report that creates the entry must also test the
// goal. A repeated report must neither raise the progress nor list the id twice.
TEST_F(Tasks, AFirstReportThatMeetsTheGoalIsReachedAtOnce) {
    Task().CheckAchievement(1, 13, 1);
    EXPECT_EQ(Entry(4)->Status, 1);
    EXPECT_TRUE(Player().ShowAchievement);
    Task().CheckAchievement(1, 13, 1);
    EXPECT_EQ(Entry(4)->Progress, 1) << "a reached entry no longer counts";
    EXPECT_EQ(Player().GetAchFinishId(), std::vector<int>{4});
    EXPECT_TRUE(Task().CheckAchievementHint());
}

TEST_F(Tasks, TheHolidaySceneCountsOnlyProps) {
    EnterScene("006-HolidayHolloween");
    Task().CheckAchievement(2, 5, 1);
    Task().CheckAchievement(1, 13, 1);
    // The ignored report must not even create an entry, so this checks for a missing one rather
    // than for zero progress.
    EXPECT_FALSE(Entry(1).has_value());
    EXPECT_TRUE(Entry(4).has_value());
}

TEST_F(Tasks, TheWinsOfADayStartAgainOnAnyOtherDate) {
    struct Case {
        const char* name;
        CivilTime lastWin;
        bool reset;
    };
    const CivilTime today = servicetest::StartTime();
    // The last two cases share the day number, or the day and month, with today, so a comparison
    // of only part of the date would miss the reset.
    const Case cases[] = {
        {"earlier today", today.AddSeconds(-3600), false},
        {"yesterday", today.AddDays(-1), true},
        {"the same day of another month", Day(2024, 4, 15), true},
        {"the same day and month of another year", Day(2023, 5, 15), true},
    };
    for (const Case& c : cases) {
        Player().DayContinuousWin = 2;
        Player().DayWinDateTime = c.lastWin.FormatUs();
        // Type 11 is a set type, so each case puts the progress back to 2 whatever the one before
        // left. The row's goal is 3, which keeps the entry unreached and open to the reset.
        Task().CheckAchievement(11, -1, 2);
        Task().ClearAchievementsData();
        EXPECT_EQ(Player().DayContinuousWin.Get(), c.reset ? 0 : 2) << c.name;
        EXPECT_EQ(Entry(5)->Progress, c.reset ? 0 : 2) << c.name;
    }
}

TEST_F(Tasks, InitCarriesTheLoginStreakOverToTheNextDay) {
    // Init compares this stored time with the clock, which the fixture holds at 15 May, so one day
    // earlier carries the streak from 4 to 5.
    app_.Prefs()->SetString(TaskManager::OutLineTimeKey, servicetest::StartTime().AddDays(-1).FormatUs());
    Player().LoginDay_Achievement = 4;
    Task().Init();
    EXPECT_EQ(Player().LoginDay_Achievement.Get(), 5);
    // The app was left an hour ago and starts again the same day: the streak stands.
    app_.Prefs()->SetString(TaskManager::OutLineTimeKey, servicetest::StartTime().AddSeconds(-3600).FormatUs());
    Task().Init();
    EXPECT_EQ(Player().LoginDay_Achievement.Get(), 5);
}

// The goal is 3, and 2 + 2 passes it: the star is earned and the count returns to 0, without
// carrying over the surplus of 1. Counting is then held until the star is claimed.
TEST_F(Tasks, DailyTaskStarsAndTheCountTheyHold) {
    Player().CheckDailyStarting = true;
    Player().DailyTaskId = 1;
    Player().DialyTaskNum = 2;
    Task().CheckDailyTask(18, -1, 2);
    EXPECT_EQ(Player().DialyTaskNum.Get(), 0);
    EXPECT_EQ(Player().DailyTaskStar.Get(), 1);

    // Cleared so that the next report can show that it was matched to the task even though the
    // count stays at 0.
    GameManager::Instance().DaliyHadChanged = false;
    Task().CheckDailyTask(18, -1, 1);  // the first star is not claimed: nothing counts
    EXPECT_EQ(Player().DialyTaskNum.Get(), 0);
    EXPECT_TRUE(GameManager::Instance().DaliyHadChanged);

    // Marks the first star as claimed, which lets the next report count towards the second.
    Player().SetFinishStar(0, 1);
    Task().CheckDailyTask(18, -1, 1);
    EXPECT_EQ(Player().DialyTaskNum.Get(), 1);
}

// Task 2 is of type 16 with argument 1101. A report of another type is dropped before the changed
// flag is touched, and one with argument 1102 leaves the count at 0. Only the exact pair counts,
// and in a holiday game even that does not.
TEST_F(Tasks, DailyTaskReportsOfAnotherKindOrFoodAreIgnored) {
    Player().CheckDailyStarting = true;
    Player().DailyTaskId = 2;
    GameManager::Instance().DaliyHadChanged = false;
    Task().CheckDailyTask(18, -1, 1);
    EXPECT_FALSE(GameManager::Instance().DaliyHadChanged) << "another kind of task";
    Task().CheckDailyTask(16, 1102, 1);
    EXPECT_EQ(Player().DialyTaskNum.Get(), 0);
    Task().CheckDailyTask(16, 1101, 1);
    EXPECT_EQ(Player().DialyTaskNum.Get(), 1);
    GameManager::Instance().GameType = GameType::Holiday;
    Task().CheckDailyTask(16, 1101, 1);
    EXPECT_EQ(Player().DialyTaskNum.Get(), 1) << "holiday levels do not count";
}

}  // namespace
