// The holiday state: the checkpoint chosen, the holiday countdown, the two-day sprint windows, the tier
// played for, and the countdown that hands over to the next window.
#include "foundation/progress/PlayerInfo.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "tests/foundation/services/ServiceFixture.h"

using namespace ladle;
using engine::CivilTime;

namespace {

// Drives the holiday manager through a handmade holiday, handmade sprint and checkpoint tables,
// and a web time that the tests set themselves. ChangeHolidayDatas takes the holiday and starts
// its countdown, GetCurrentHolidaySprintDatas then picks the sprint window and its tiers, and
// running frames counts both down. Progress, received tiers and the window's end live in
// PlayerInfo, so the tests plant values there and read them back after the manager has worked.
constexpr int HolidayId = 7;

// The tables are written before Tables() loads them, and the manager is initialised last, once the
// player and the Live hook are ready.
class Holiday : public servicetest::ServiceTest {
protected:
    Holiday() {
        const std::string sprint =
            R"("tasktype": 2, "startDataTime": "", "weeks": "", "itemName_Id": 0, "note": "", "helpDes": 0, )"
            R"("type": 1, "target_Arg1": -1, "reward": "1,10", "icon": "", "effectName": "")";
        std::string sprints = "[\n";
        int num = 1;
        // Gives nine rows in which the num alone tells the group: group 4 has nums 1 to 3, group 5
        // has 4 to 6 and group 6 has 7 to 9. Star 2 of group 5, for example, is num 5 with a
        // target of 20. The last row closes the array instead of adding a comma.
        for (int group : {4, 5, 6})
            for (int star = 1; star <= 3; ++star)
                sprints += JsonRow(sprint, fmt::format(R"("num": {}, "group": {}, "star": {}, "target_Arg2": {})",
                                                       num++, group, star, star * 10)) +
                           (group == 6 && star == 3 ? "\n]" : ",\n");
        Write("Sprint", sprints);
        std::string checkpoints = "[\n";
        // All 25 checkpoints belong to the one holiday, with ids running from 1 without gaps, so a
        // progress of n leads to checkpoint n + 1 until the last.
        for (int id = 1; id <= 25; ++id)
            checkpoints += fmt::format(R"({{"id": {}, "note": "", "groupid": {}, "Chapter": {}, "Level": {}, )"
                                       R"("Leveldesktop": "", "LevelBG": ""}}{})",
                                       id, HolidayId, 202 + id % 5, id, id == 25 ? "\n]" : ",\n");
        Write("Holiday_CheckpointData", checkpoints);
        Tables();
        PlayerInfo::Instance().Init();
        // The base fixture empties Live(), so the lookup of received tiers has to be connected to
        // the player again for each test.
        Live().player.GetHolidaySprintReceived.Set(
            [](int id) { return PlayerInfo::Instance().GetHolidaySprintReceived(id); });
        Manager().Init();
        holiday.id = HolidayId;
        holiday.days = 20;
    }
    static HolidayManager& Manager() { return HolidayManager::Instance(); }
    static PlayerInfo& Player() { return PlayerInfo::Instance(); }
    static void SetWeb(CivilTime t) { NetWorkTime::Instance().WebDateTime = t; }
    /// Starts the holiday so that the web time lies `days` days and `hours` hours into it.
    void StartInto(CivilTime web, int days, int hours) {
        // The web time is set before the holiday is handed over, because the time left is worked
        // out from it. With 10:00 on 15 May, 3 days and 5 hours give a start at 05:00 on 12 May.
        SetWeb(web);
        holiday.Holiday_starttime = web.AddDays(-days).AddSeconds(-hours * 3600.0).FormatIso();
        Manager().ChangeHolidayDatas(&holiday);
    }
    // The manager keeps the address of this row rather than a copy, so it is a member that lasts
    // for the whole test.
    HolidayData holiday;
};

// Progress counts finished checkpoints: 0 leads to checkpoint 1 and 24 to checkpoint 25. At 25
// there is no next one, so the checkpoint stays at 25 while the play progress goes back to 1.
TEST_F(Holiday, TheCheckpointToPlayFollowsTheProgress) {
    struct Case {
        int progress, checkpoint, playProgress;
    };
    for (const Case& c : {Case{0, 1, 1}, Case{24, 25, 25}, Case{25, 25, 1}}) {
        // The manager holds on to the first holiday it gets, so it must be cleared or the later
        // cases would be ignored.
        Manager().CurrentHolidayData = nullptr;
        Player().SetHolidayShopProgess(HolidayId, c.progress);
        StartInto(servicetest::StartTime(), 1, 0);
        ASSERT_NE(Manager().CurHoliday_CheckpointData, nullptr);
        EXPECT_EQ(Manager().CurHoliday_CheckpointData->id, c.checkpoint) << c.progress;
        EXPECT_EQ(Manager().HolidayPlayProgess(), c.playProgress) << c.progress;
    }
}

// 19 of the 20 days have passed, which leaves 86400 seconds. The web time then jumps by 5000
// seconds, so a countdown worked out afresh would show 81400. Neither another holiday nor a null
// one may replace the first, and only running frames lower the value: three whole seconds give
// 86397.
TEST_F(Holiday, TheFirstHolidayStaysAndItsCountdownIsNotResynchronised) {
    StartInto(servicetest::StartTime(), 19, 0);
    EXPECT_EQ(Manager().HolidayResidueTimer, 86400);
    HolidayData other = holiday;
    other.id = HolidayId + 1;
    SetWeb(servicetest::StartTime().AddSeconds(5000));
    Manager().ChangeHolidayDatas(&other);
    Manager().ChangeHolidayDatas(nullptr);
    EXPECT_EQ(Manager().CurrentHolidayData, &holiday);
    EXPECT_EQ(Manager().HolidayResidueTimer, 86400);
    Run(3.1f);
    EXPECT_EQ(Manager().HolidayResidueTimer, 86397);
}

// The key is the day number halved and taken modulo 3: day 3 gives 1, day 4 gives 2, and day 6
// gives 3, which wraps to 0. Keys 0, 1 and 2 select groups 4, 5 and 6. A window opens on an even
// day and ends on the following odd day at 23:59:59.
TEST_F(Holiday, SprintWindowsLastTwoDaysAndCycleThroughThreeTierLists) {
    struct Case {
        int days, hours;
        int firstTier;  // the num of the window's first tier
        CivilTime end;
    };
    const CivilTime web = CivilTime::FromFields(2024, 5, 15, 10, 0, 0);
    const CivilTime tonight = CivilTime::FromFields(2024, 5, 15, 23, 59, 59);
    const Case cases[] = {
        {3, 5, 4, tonight},             // window key 1
        {6, 0, 1, tonight.AddDays(1)},  // key 0 again, and an even day: tomorrow night
        {4, 2, 7, tonight.AddDays(1)},  // key 2
        {0, 1, 1, tonight.AddDays(1)},
    };
    for (const Case& c : cases) {
        Manager().CurrentHolidayData = nullptr;
        StartInto(web, c.days, c.hours);
        Manager().GetCurrentHolidaySprintDatas();
        ASSERT_EQ(Manager().CurSprintList.size(), 3u) << c.days;
        EXPECT_EQ(Manager().CurSprintList[0]->num, c.firstTier) << c.days;
        EXPECT_EQ(Player().HolidaySprintEndTime.Get(), c.end) << c.days;
        // From 10:00 to tonight's end is 50399 seconds, and to tomorrow's end 136799.
        EXPECT_EQ(Manager().SprintBackTime, static_cast<int>(c.end - web)) << c.days;
    }
}

// The stored end lies one second in the past, so the progress of 40 and the 2 received tiers
// belong to a finished window. They have to be wiped as the new window is set up, so that its
// first tier becomes the current one.
TEST_F(Holiday, ANewWindowStartsOnTheFirstTierAfterTheOldOneIsCleared) {
    const CivilTime web = CivilTime::FromFields(2024, 5, 15, 10, 0, 0);
    StartInto(web, 2, 0);
    Player().HolidaySprintEndTime = web.AddSeconds(-1);  // the last window ended
    Player().SetHolidaSprintProgess(HolidayId, 40);
    Player().SetHolidaySprintReceived(HolidayId, 2);
    Manager().GetCurrentHolidaySprintDatas();
    EXPECT_EQ(Player().GetHolidaySprintProgess(HolidayId), 0);
    EXPECT_EQ(Player().GetHolidaySprintReceived(HolidayId), 0);
    ASSERT_NE(Manager().CurSprint, nullptr);
    EXPECT_EQ(Manager().CurSprint->star, 1);
}

TEST_F(Holiday, TheCountdownHandsOverToTheNextWindowOnceTheDayHasTurned) {
    // The next window is only waited for inside this scene; the test after this one shows what
    // happens elsewhere.
    EnterScene("006-HolidayHolloween");
    SetWeb(CivilTime::FromFields(2024, 5, 15, 23, 59, 57));
    holiday.Holiday_starttime = "2024-05-12 00:00:00";  // day 3, an odd day: the window ends tonight
    Manager().ChangeHolidayDatas(&holiday);
    Manager().GetCurrentHolidaySprintDatas();
    EXPECT_EQ(Manager().SprintBackTime, 2);
    Player().SetHolidaSprintProgess(HolidayId, 12);
    // The window ends two seconds after the web time, so this passes its end. The progress is
    // wiped at once, but on the same date the lookup would give the same end again, hence the
    // wait.
    Run(2.1f);
    EXPECT_EQ(Manager().SprintBackTime, 0);
    EXPECT_EQ(Player().GetHolidaySprintProgess(HolidayId), 0);
    EXPECT_TRUE(Manager().WaitingForNextWindow()) << "still the same day: the same window's end";

    SetWeb(CivilTime::FromFields(2024, 5, 16, 0, 0, 1));
    Run(0.05f);
    EXPECT_FALSE(Manager().WaitingForNextWindow());
    EXPECT_EQ(Player().HolidaySprintEndTime.Get(), CivilTime::FromFields(2024, 5, 17, 23, 59, 59));
    // From one second past midnight to the end of the next day is 172798 seconds, so more than a
    // day shows that a full window was opened.
    EXPECT_GT(Manager().SprintBackTime, 86400);
    ASSERT_EQ(Manager().CurSprintList.size(), 3u);
    EXPECT_EQ(Manager().CurSprintList[0]->num, 7) << "day 4: window key 2";
}

// Day 3 is odd, so the window ends one second after the web time. With no holiday scene current,
// the counters are still cleared, but IsFreshedSprint is raised instead of the wait for the next
// window.
TEST_F(Holiday, AWindowEndingOutsideTheHolidaySceneWaitsForIt) {
    const CivilTime web = CivilTime::FromFields(2024, 5, 15, 23, 59, 58);
    StartInto(web, 3, 0);
    Manager().GetCurrentHolidaySprintDatas();
    Player().SetHolidaSprintProgess(HolidayId, 5);
    Player().SetHolidaySprintReceived(HolidayId, 1);
    Run(1.1f);
    EXPECT_TRUE(Manager().IsFreshedSprint);
    EXPECT_EQ(Player().GetHolidaySprintProgess(HolidayId), 0);
    EXPECT_EQ(Player().GetHolidaySprintReceived(HolidayId), 0);
    EXPECT_FALSE(Manager().WaitingForNextWindow());
}

TEST_F(Holiday, TapsAreBlockedForAWhileAfterAReward) {
    Manager().SetCanClickOtherTimer(2.8f);
    EXPECT_FALSE(Manager().CanClickOther);
    // Checked at 2.7 and then 2.9 seconds, either side of the 2.8 second limit.
    Run(2.7f);
    EXPECT_FALSE(Manager().CanClickOther);
    Run(0.2f);
    EXPECT_TRUE(Manager().CanClickOther);
}

}  // namespace
