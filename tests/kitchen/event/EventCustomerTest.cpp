// Event customers: who comes, what they pay and give, and the run skills that change them.
#include "engine/ui/Image.h"
#include "tests/kitchen/event/EventFixture.h"

namespace eventtest {
namespace {

/// The first customer of a level orders the drink and the bread (the first mission stays first).
constexpr std::array<int, 3> DrinkAndBread{21, 22, -1};

// EatingFood marks a slot as served when the plate sets off, and EatedFood is called when it
// lands. Payment must hang on the last landing: by the slots alone the customer already looks
// fully served when the first plate arrives.
TEST_F(EventTest, ACustomerPaysOnceWhenItsLastPlateLandsThoughTwoWereInTheAir) {
    RecordingDriver& driver = StartLevel(1);
    SeatCustomers(1);
    ladle::ActivityGuestCtrl& guest = Customer(0);
    // The sums below hold only for this order, so the test stops here if another customer came
    // first.
    ASSERT_EQ(guest.mFoodList, DrinkAndBread);
    const int exp = player().CurActivityExp;
    guest.EatingFood(0);
    guest.EatingFood(1);  // both plates are on their way: every slot reads served
    // The first landing returns false and reports no coins, although neither slot is still open.
    EXPECT_FALSE(guest.EatedFood("21|-1", 0));
    EXPECT_EQ(driver.Reports(1), 0);
    EXPECT_EQ(player().CurActivityExp, exp);
    EXPECT_TRUE(guest.EatedFood("22|-1", 1));
    ASSERT_EQ(driver.Reports(1), 1);
    EXPECT_EQ(driver.Reported(1), 8 + 5 + 5);  // drink 8, bread 5 (both at the chapter's level 1), full tip
    EXPECT_EQ(player().CurActivityExp, exp + 1);
    // Level 1's goal is coins, so the whole payment of 18 goes to the target; it stays under the
    // 30 needed, and the level is not won midway.
    EXPECT_EQ(driver.targetNum, 18);
}

TEST_F(EventTest, APlateOfAWantedDishGoesToTheLeastPatientCustomerWhoOrderedIt) {
    RecordingDriver& driver = StartLevel(1);
    SeatCustomers(2);
    // SeatCustomers counts customers whose order is shown, while this picks by the Wait state, so
    // the number is checked again before the first two are used.
    std::vector<ladle::GuestCtrl*> waiting;
    for (auto& g : Guests().mOnlineGuest)
        if (g->State() == ladle::GuestState::Wait) waiting.push_back(g.Get());
    ASSERT_GE(waiting.size(), 2u);
    ladle::GuestCtrl& first = *waiting[0];
    ladle::GuestCtrl& second = *waiting[1];
    // Both get the same single-dish order, so the 3 s of patience taken from the second is what
    // decides between them. The second is the later one in the list, so choosing simply the first
    // match would fail.
    first.mFoodList = {22, -1, -1};
    second.mFoodList = {22, -1, -1};
    second.mWaitTime = first.mWaitTime - 3;
    bool sound = false;
    Guests().WantFood(PlateOf(22), nullptr, sound, false);
    EXPECT_TRUE(sound);
    // A served slot turns to -1, while the other customer's order is left as it was.
    EXPECT_EQ(second.mFoodList[0], -1);
    EXPECT_EQ(first.mFoodList[0], 22);
    EXPECT_EQ(driver.Reported(2), 1);
    EXPECT_EQ(driver.targetNum, driver.Reported(1));  // a coins goal counts the pay, not the dish
}

// Skill 111 sets both mood marks to 0. Customers are pooled, so Init has to put the marks back to
// 0.5 and 0.25 itself, or the next run would inherit the zeros.
TEST_F(EventTest, EveryCustomerStartsWithTheMoodMarksWhateverAnEarlierRunsSkillDidToIt) {
    RecordingDriver& driver = StartLevel(1, {111});
    SeatCustomers(1);
    ladle::ActivityGuestCtrl& guest = Customer(0);
    EXPECT_EQ(guest.IMPATIENT, 0);
    EXPECT_EQ(guest.ANGER, 0);
    // The same pooled customer in a run without the skill.
    driver.CurSelectBuffs.clear();
    // Init is called directly on the same object with its own anchors and id, because a newly
    // started level might hand out a different customer.
    guest.Init(guest.needContent.Get(), guest.mInTransform.Get(), guest.mOutTransform.Get(), guest.mGuestID, 0,
               DrinkAndBread, 20, false);
    EXPECT_FLOAT_EQ(guest.IMPATIENT, 0.5f);
    EXPECT_FLOAT_EQ(guest.ANGER, 0.25f);
}

TEST_F(EventTest, AServedCustomerCaughtByTheSettlingLeavesOnceAndItsBubbleGoesOnce) {
    RecordingDriver& driver = StartLevel(1);
    SeatCustomers(1);
    ladle::ActivityGuestCtrl& guest = Customer(0);
    engine::Ref<engine::Node> bubble = guest.mFoodPanel;
    bool sound = false;
    Guests().WantFood(PlateOf(21), nullptr, sound, false);
    Guests().WantFood(PlateOf(22), nullptr, sound, false);
    EXPECT_EQ(driver.Reports(1), 1);
    driver.ChangeGameStatus(true);  // still waiting while its last dish is shown as served
    // Long enough for the customers to walk out after the level is stopped.
    Steps(4);
    // Every customer that came left once, the served one included.
    EXPECT_EQ(Guests().leaveIndex, 3 - Guests().MissionIndex());
    // leaveIndex starts at the number of missions and drops by one for each departure, so a
    // customer leaving twice would leave it too low. The bubble must still exist but be inactive.
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->ActiveSelf());
    EXPECT_EQ(driver.Reports(1), 1);
}

// Skill 101 adds 5 s to the chapter's 20 s and stretches the patience bar to 1.2. Skill 111 keeps
// the bar at its normal height and holds the happy mood even at a tenth of the patience, which is
// below both usual marks.
TEST_F(EventTest, PatienceSkillsLengthenTheWaitDrawTheTallBarAndTakeTheMoodsAway) {
    StartLevel(1, {101});
    SeatCustomers(1);
    ladle::ActivityGuestCtrl& patient = Customer(0);
    EXPECT_FLOAT_EQ(patient.mWaitMaxTime, 25);
    EXPECT_TRUE(patient.isAddWaitTime);
    Steps(0.2f);
    EXPECT_NEAR(patient.mTimer->LocalScale().y, 1.2f, 0.01f);

    RecordingDriver& driver = StartLevel(1, {111});
    SeatCustomers(1);
    ladle::ActivityGuestCtrl& sunny = Customer(0);
    EXPECT_NEAR(sunny.mTimer->LocalScale().y, 1.0f, 0.01f);
    sunny.mWaitTime = sunny.mWaitMaxTime * 0.1f;
    Steps(0.1f);
    EXPECT_EQ(sunny.mEmotion, ladle::GuestCtrl::Emotion::Kaixin);
    bool sound = false;
    Guests().WantFood(PlateOf(21), nullptr, sound, false);
    Guests().WantFood(PlateOf(22), nullptr, sound, false);
    EXPECT_EQ(driver.Reported(1), 8 + 5 + 5);  // the whole tip, nearly out of patience
}

// Skill 113 is in both passes, so 109 is the only difference between them. At 0.4 of the patience
// the customer is past the 0.5 mark but not the 0.25 one: the thumb is gone without 109 and kept
// with it.
TEST_F(EventTest, WithTheGoodMoodSkillAThumbLastsUntilTheCrossMoodAndComesBackWithPatience) {
    for (bool skill : {false, true}) {
        StartLevel(3, skill ? std::vector<int>{109, 113} : std::vector<int>{113});  // a thumbs level
        SeatCustomers(1);
        ladle::ActivityGuestCtrl& guest = Customer(0);
        ASSERT_TRUE(guest.mZan);
        guest.mWaitTime = guest.mWaitMaxTime * 0.4f;
        Steps(0.1f);
        EXPECT_EQ(guest.mEmotion, ladle::GuestCtrl::Emotion::Buanifan);
        EXPECT_EQ(guest.mZan->GetNode().ActiveSelf(), skill);
        EXPECT_EQ(guest.GetThumb(), skill ? 1 : 0);
        if (!skill) continue;
        guest.mWaitTime = guest.mWaitMaxTime * 0.2f;
        Steps(0.1f);
        EXPECT_EQ(guest.mEmotion, ladle::GuestCtrl::Emotion::Shengqi);
        EXPECT_FALSE(guest.mZan->GetNode().ActiveSelf());
        EXPECT_EQ(guest.GetThumb(), 0);
        // Gives back a fifth of the patience on top of the fifth that was left, about 0.4 in all,
        // which is above the 0.25 mark again, so the thumb returns.
        guest.ResetWaitTime(guest.mWaitMaxTime * 0.2f);
        Steps(0.1f);
        EXPECT_TRUE(guest.mZan->GetNode().ActiveSelf());
        EXPECT_EQ(guest.GetThumb(), 1);
    }
}

TEST_F(EventTest, TheBonusSkillPaysOneToThreeCoinsMoreAFullyServedCustomer) {
    RecordingDriver& driver = StartLevel(1, {108});
    SeatCustomers(1);
    bool sound = false;
    Guests().WantFood(PlateOf(21), nullptr, sound, false);
    Guests().WantFood(PlateOf(22), nullptr, sound, false);
    // The bonus is drawn at random, so the test bounds it: the plain payment of 18 plus 1 to 3
    // coins.
    EXPECT_GE(driver.Reported(1), 18 + 1);
    EXPECT_LE(driver.Reported(1), 18 + 3);
}

TEST_F(EventTest, CustomerSkillsAddCustomersLengthenCountLevelIntervalsAndAddClockTime) {
    // The two extra customers must show in leaveIndex as well as in the mission list, since the
    // departures are counted down from it.
    StartLevel(1, {102});
    EXPECT_EQ(Guests().curMission.size(), 5u);
    EXPECT_EQ(Guests().leaveIndex, 5);

    StartLevel(1, {110});  // the first mission's interval is 0: with the skill its customer comes after 2 s
    Steps(1.8f);
    EXPECT_TRUE(Guests().mOnlineGuest.empty());
    // 2.2 s in all: past the first customer's 2 s, but before the second, whose own interval is 1
    // s plus the skill's 2 s.
    Steps(0.4f);
    EXPECT_EQ(Guests().mOnlineGuest.size(), 1u);
    StartLevel(2, {110});  // a timed level keeps its intervals
    Steps(0.1f);
    EXPECT_EQ(Guests().mOnlineGuest.size(), 1u);

    // The skill adds 15 s to level 2's clock of 10 s. Level 1 has no clock, marked by -1, and that
    // mark must not be added to.
    EXPECT_FLOAT_EQ(StartLevel(2, {103}).gameRestTime, 25);
    EXPECT_FLOAT_EQ(StartLevel(1, {103}).gameRestTime, -1);
}

// Continuing has to clear both the settlement and the pause, or the added customers would come
// into a stopped level.
TEST_F(EventTest, AMoreCustomersContinueTakesAWindowOfTheLevelsMissionsAndResumes) {
    RecordingDriver& driver = StartLevel(1);
    driver.ChangeGameStatus(true);
    driver.GamePauseRestart(true);
    Guests().IncreaseCustomer(3);  // the level has 3 missions: all of them, from the first
    EXPECT_EQ(Guests().curMission.size(), 3u);
    EXPECT_EQ(Guests().leaveIndex, 3);
    EXPECT_FALSE(driver.ActivityGameSettlement);
    EXPECT_FALSE(driver.ActivityGamePause);
    // The start is random, hence the 50 draws. For 5 missions and a window of 3 it must stay below
    // 5 - 3 = 2; with fewer missions than the window it is 0.
    for (int i = 0; i < 50; ++i)
        EXPECT_LT(ladle::ActivityGuestManager::WaveStartFor(5, 3), 2);
    EXPECT_EQ(ladle::ActivityGuestManager::WaveStartFor(2, 3), 0);
}

TEST_F(EventTest, TheAutomaticServiceStartsWithTheFirstWaitingCustomerAndServesForItsSeconds) {
    RecordingDriver& driver = StartLevel(1, {117});
    EXPECT_TRUE(driver.isAutomatic);
    EXPECT_EQ(driver.delayTime, 30);
    EXPECT_EQ(driver.automaticTime, 8);
    EXPECT_FALSE(driver.automaticService);
    SeatCustomers(1);
    Steps(0.1f);
    EXPECT_TRUE(driver.StartAutomatic);
    EXPECT_TRUE(driver.automaticService);
    // 7.6 s into the 8 s of service it still runs; the further second takes it past the end.
    Steps(7.5f);
    EXPECT_TRUE(driver.automaticService);
    Steps(1);
    EXPECT_FALSE(driver.automaticService);
    // The next level of the app run goes on with the cadence where it was.
    const float counted = ladle::GameManager::Instance().automaticCDTimer;
    EXPECT_GT(counted, 8);
    // The counter lives in GameManager, which outlasts the level, so a new level neither resets it
    // nor starts the service again.
    RecordingDriver& next = StartLevel(1, {117});
    EXPECT_FALSE(next.automaticService);
    EXPECT_NEAR(ladle::GameManager::Instance().automaticCDTimer, counted, 0.1f);
}

TEST_F(EventTest, ProductionSkillsChangeTheirGroupsTimeAndNeverBelowZeroAndTheBurnWaitsLonger) {
    RecordingDriver& driver = StartLevel(1, {105});
    const ladle::ShopUpgradeData* pots = ladle::GameData::Instance().GetActivityUpgradeData(Shop, 28, 1);
    ASSERT_TRUE(pots);
    EXPECT_FLOAT_EQ(driver.MachineTime(*pots), 7);
    EXPECT_FLOAT_EQ(driver.BurnTime(*pots, nullptr), 5 + 3);  // no extra seconds in the event kitchen
    // The fourth field reads as group and seconds. Group 28 ignores the "27,-3" row, so its 7 s
    // pot drops to 5; "28,-2" and "28,-9" add up to -11, and the time stops at 0 instead of -4.
    // The rows are static because the driver keeps pointers to them and outlives the test body.
    static const ladle::BuffData faster{901, 201, "", "28,-2", ""}, slower{902, 201, "", "28,-9", ""},
        other{903, 201, "", "27,-3", ""};
    driver.CurSelectBuffs = {&faster, &other};
    EXPECT_EQ(driver.ReduceProductionTime(28), -2);
    EXPECT_FLOAT_EQ(driver.MachineTime(*pots), 5);
    driver.CurSelectBuffs = {&faster, &slower};
    EXPECT_EQ(driver.ReduceProductionTime(28), -11);
    EXPECT_FLOAT_EQ(driver.CookingTime(*pots), 0);
    EXPECT_FLOAT_EQ(driver.BurnTime(*pots, nullptr), 5);
}

}  // namespace
}  // namespace eventtest
