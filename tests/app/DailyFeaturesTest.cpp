// The daily features of the menu on the real menu scene: the daily tasks and their refresh, the seven-day
// sign-in, the cooking sprint and the growth fund.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/services/TaskManager.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/GameData.h"
#include "menu/CookingSprintPanel.h"
#include "menu/DailyTask.h"
#include "menu/DailyTaskRefreshPanel.h"
#include "menu/DaliyRewardPanel.h"
#include "menu/MenuUIManager.h"
#include "menu/RewardPanel.h"
#include "menu/SprinAwardTips.h"
#include "menu/SprintProgess.h"
#include "store/FundItem.h"
#include "store/GrowthFundPanel.h"
#include "tests/platform_bridge/BridgeFixture.h"

#include <set>
#include <string>

using namespace ladle;

namespace {

engine::CivilTime At(int y, int mo, int d, int h, int mi, int s = 0) {
    return engine::CivilTime::FromFields(y, mo, d, h, mi, s);
}

// Tests enter the menu at a chosen device time, change the player's state or the clocks, and drive
// the panels directly. Two clocks matter: the device clock, which moves on with Run, and the web
// clock in NetWorkTime, which a test sets by hand. Panels take time to open and close, hence the
// Run calls between an action and its check.
class DailyFeaturesTest : public bridgetest::BridgeTest {
protected:
    /// The menu of a player who has played the first levels of restaurant 1, at the device time `now`.
    void Enter(engine::CivilTime now = At(2027, 1, 4, 10, 0)) {
        // Start comes first, since the player and app_ are used from here on. Everything written
        // to the player before the scene loads is what the menu finds when it opens.
        Start(PlatformChoice::Android);
        // The shift is a difference, so the device clock lands on `now` whatever it showed before
        // and keeps running from there. The midnight tests rely on that.
        app_->ShiftDeviceClock(now - app_->DeviceNow());
        Player().IsAgreenPrivacyPolicy = true;
        for (int level = 1; level <= 3; ++level)
            Player().SetFinishOrde(1, level, 3);
        Player().SetOpenedLv(1, 4);
        // Today's sign-in is taken and the first-time offers and chef news are behind the player, so that the
        // menu opens without pop-ups.
        Player().LastGetDaliyAwardTime = now;
        Player().IsGetFirst = true;
        Player().NoviceState = 1;
        for (int chef : {200, 201, 202})
            Player().AddUnlockChefIds(chef);
        app_->Scenes().Load("002-GameMenu");
        Frames(3);
        Run(1);
        // A WebTime of 1 stands for a web clock that has answered; tests set it to 0 to take the
        // clock away. WebDateTime is copied after the load has run, so both clocks agree when the
        // test begins.
        NetWorkTime::Instance().WebTime = 1;
        NetWorkTime::Instance().WebDateTime = app_->DeviceNow();
        menu = MenuUIManager::Instance();
        daily = DailyTask::Instance();
        ASSERT_TRUE(menu && daily);
    }
    /// The menu once more, as after a level.
    void Reload() {
        // Both pointers are fetched again because loading the scene builds the menu anew. Pointers
        // a test took to other panels before this call are not renewed here.
        app_->Scenes().Load("002-GameMenu");
        Frames(3);
        Run(1);
        menu = MenuUIManager::Instance();
        daily = DailyTask::Instance();
    }
    engine::Node* Find(const std::string& path) { return menu->GetNode().Find(path); }
    // Asks for the whole chain of parents, so a node that is active itself under a hidden panel
    // counts as not shown. A path that leads nowhere also gives false.
    bool Shown(const std::string& path) {
        const engine::Node* node = Find(path);
        return node && node->ActiveInHierarchy();
    }
    // A missing node or a node without a text gives "(none)", so a comparison fails with a
    // readable value instead of a null access.
    std::string TextAt(const std::string& path) {
        const engine::Node* node = Find(path);
        const engine::Text* text = node ? node->Get<engine::Text>() : nullptr;
        return text ? text->GetText() : "(none)";
    }
    bool RewardOpen() { return Shown("RewardPanel"); }
    /// Takes the reward pop-up's single claim.
    void TakeReward() {
        engine::Node* claim = Find("RewardPanel/Background/Canvas/ButtonGroup/GetRewardOne");
        ASSERT_TRUE(claim && claim->ActiveInHierarchy());
        claim->Get<engine::Button>()->onClick.Invoke();
        // The wait lets the pop-up pay out and close; callers compare the player's coins right
        // after this returns.
        Run(3);
    }
    /// Earns the current task's star by the events the levels report.
    void Earn() {
        // Reports the row's whole target in a single event, so the star is earned whatever
        // progress was there before. It does not claim the star.
        const Daytask* row = GameData::Instance().GetDailyTaskBy(Player().DailyTaskId);
        ASSERT_NE(row, nullptr);
        TaskManager::Instance().CheckDailyTask(row->type, row->target_Arg1, row->target_Arg2);
    }

    MenuUIManager* menu = nullptr;
    DailyTask* daily = nullptr;
};

// --- the daily tasks

TEST(DailyTaskRules, ANewDayIsAnotherDateWhateverTheDayOfTheMonth) {
    // Only the dates count, not the hours between them. The first pair lies almost a full day
    // apart on one date and is no new day; the third is one minute apart across a month's end and
    // is one.
    struct Case {
        engine::CivilTime last, now;
        bool newDay;
    } cases[] = {
        {At(2027, 1, 5, 0, 1), At(2027, 1, 5, 23, 59), false},
        {At(2027, 1, 5, 10, 0), At(2027, 2, 5, 9, 0), true},  // the same day of the next month
        {At(2027, 1, 31, 23, 59), At(2027, 2, 1, 0, 0), true},
        {At(2026, 12, 31, 12, 0), At(2027, 1, 1, 12, 0), true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DailyTask::IsNewDay(c.last, c.now), c.newDay) << c.last.FormatUs() << " -> " << c.now.FormatUs();
}

TEST_F(DailyFeaturesTest, CandidatesAreOfTheStarOpenToAllOrToTheHighestRestaurantOnly) {
    Enter();
    // Compares by row number in a set, so the order in which the candidates come back does not
    // matter.
    auto nums = [](const std::vector<const Daytask*>& rows) {
        std::set<int> out;
        for (const Daytask* r : rows)
            out.insert(r->num);
        return out;
    };
    // The first argument is the task to leave out, and 0 leaves out none. With restaurant 3 as the
    // highest, just the rows without a restaurant condition remain, which gives the base set for
    // the comparisons below.
    const std::set<int> everywhere = nums(DailyTask::Candidates(0, 1, 3, 1));
    ASSERT_GE(everywhere.size(), 2u);
    for (int num : everywhere)
        EXPECT_EQ(GameData::Instance().GetDailyTaskBy(num)->refresh_conditions1, 0);
    const std::set<int> atOne = nums(DailyTask::Candidates(0, 1, 1, 1));
    EXPECT_GT(atOne.size(), everywhere.size()) << "restaurant 1's own chain joins while it is the highest";
    EXPECT_EQ(nums(DailyTask::Candidates(0, 1, 1, 0)), everywhere) << "below its opened level it stays out";
    // The task in hand must not be offered again, or a refresh could charge for the same one.
    const int current = *atOne.begin();
    EXPECT_FALSE(nums(DailyTask::Candidates(current, 1, 1, 1)).contains(current));
    // At least two rows for each of the 21 pairs of star and restaurant leave a refresh something
    // to draw once the current task is taken out.
    for (int star = 1; star <= 3; ++star)
        for (int shop = 1; shop <= 7; ++shop)
            EXPECT_GE(DailyTask::Candidates(0, star, shop, 1).size(), 2u) << "star " << star << " shop " << shop;
}

TEST_F(DailyFeaturesTest, TheFirstShowingDrawsAStarOneTaskAndAClaimMovesAlongTheChain) {
    Enter();
    // Nothing has set a task before this, so the id comes from the menu's first showing.
    const int first = Player().DailyTaskId;
    const Daytask* row = GameData::Instance().GetDailyTaskBy(first);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->star, 1);
    EXPECT_EQ(Player().DailytaskTimer.Get().Date(), app_->DeviceNow().Date());
    EXPECT_TRUE(Shown("MainMenuPanel/TopRightContainer/DailyTask/NewTaskTips"));

    // 7 of 10 and an event worth 5: the star, and the surplus dropped; counting then waits for the claim.
    TaskManager::Instance().CheckDailyTask(row->type, row->target_Arg1, row->target_Arg2 - 1);
    // With a target of 10 the count stands at 9 and this event would bring it to 14. The count
    // must end at 0, not at the 4 left over.
    TaskManager::Instance().CheckDailyTask(row->type, row->target_Arg1, 5);
    EXPECT_EQ(Player().DailyTaskStar, 1);
    EXPECT_EQ(Player().DialyTaskNum, 0);
    TaskManager::Instance().CheckDailyTask(row->type, row->target_Arg1, 1);
    EXPECT_EQ(Player().DialyTaskNum, 0) << "a pending claim freezes the count";

    // The next menu shows the pending claim; the tap pays through the reward pop-up and moves on.
    Reload();
    // DailyTaskStar counts the stars earned and the finish slots mark those paid. A claim is
    // pending while the star is earned and its slot is still unmarked.
    ASSERT_TRUE(daily && daily->Finished());
    EXPECT_TRUE(daily->ClaimPending());
    const int coins = Player().PlayerGold;
    daily->OnClickShowInfo();
    // Checked before any time passes: the tap itself marks the star as paid and moves to the next
    // row of the chain, and the coins follow through the pop-up. A further tap therefore finds
    // nothing to claim.
    EXPECT_EQ(Player().GetFinishStar(0), 1);
    EXPECT_EQ(Player().DailyTaskId, first + 1);
    EXPECT_EQ(Player().DialyTaskNum, 0);
    EXPECT_FALSE(daily->Finished());
    Run(1);
    ASSERT_TRUE(RewardOpen());
    TakeReward();
    EXPECT_GT(Player().PlayerGold, coins);
    // A second tap only opens the bubble: nothing is paid twice.
    const int after = Player().PlayerGold;
    daily->OnClickShowInfo();
    Run(1);
    EXPECT_EQ(Player().PlayerGold, after);
    EXPECT_TRUE(daily->isShowInfo);
}

TEST_F(DailyFeaturesTest, TheLastMinuteBeforeMidnightStartsTheDayOnceTheDateHasChanged) {
    // Fifty seconds before midnight at the end of a month, so the 60 s run below crosses into 1
    // February.
    Enter(At(2027, 1, 31, 23, 59, 10));
    // Earns a star so that the reset has something to clear.
    Earn();
    ASSERT_EQ(Player().DailyTaskStar, 1);
    // The check only arms the change through isChange; the star must stand until the date has
    // really turned.
    GameManager::Instance().CheckDailyTask();  // the minute's check, in the last minute
    EXPECT_TRUE(daily->isChange);
    EXPECT_EQ(Player().DailyTaskStar, 1) << "nothing resets before midnight";
    Run(60);
    ASSERT_EQ(app_->DeviceNow().Date(), At(2027, 2, 1, 0, 0));
    EXPECT_EQ(Player().DailyTaskStar, 0);
    EXPECT_EQ(Player().DailytaskTimer.Get().Date(), At(2027, 2, 1, 0, 0));
    // Progress of the new day survives the next menu.
    const Daytask* row = GameData::Instance().GetDailyTaskBy(Player().DailyTaskId);
    ASSERT_NE(row, nullptr);
    const int task = row->num;
    TaskManager::Instance().CheckDailyTask(row->type, row->target_Arg1, 1);
    Reload();
    EXPECT_EQ(Player().DailyTaskId, task);
    // If the drawn task has a target of 1, the single event earns the star and puts the count back
    // to 0; with a larger target the count stands at 1.
    EXPECT_EQ(Player().DialyTaskNum, row->target_Arg2 > 1 ? 1 : 0);
}

TEST_F(DailyFeaturesTest, ACheckAtTheLastMinuteSharpStartsTheDayChangeToo) {
    // The checks are a minute apart: after one at 23:59:00 sharp the next falls on midnight itself, when the day
    // looks whole again, so the one at 23:59:00 already starts the change.
    Enter(At(2027, 1, 31, 23, 57, 0));
    GameManager::Instance().CheckDailyTask();
    EXPECT_FALSE(daily->isChange) << "three minutes before midnight";
    // Enter has already run one second past 23:57:00, so 119 more bring the clock to 23:59:00. The
    // assertion below holds the test to that: a full 60 s must be left before midnight, or it
    // would not be testing the edge.
    Run(119);
    ASSERT_GE(app_->DeviceNow().Date().AddDays(1) - app_->DeviceNow(), 60);
    GameManager::Instance().CheckDailyTask();
    EXPECT_TRUE(daily->isChange);
    // Two seconds more than the minute left, so the date has turned when the task's day is read.
    Run(62);
    EXPECT_EQ(Player().DailytaskTimer.Get().Date(), At(2027, 2, 1, 0, 0));
}

TEST_F(DailyFeaturesTest, ARefreshCostsFiveGemsAndDrawsAnotherTaskOfTheSameStar) {
    Enter();
    Player().PlayerGem = 12;
    const int before = Player().DailyTaskId;
    // Some progress on the old task, so that its return to 0 after the draw can be seen.
    Player().DialyTaskNum = 1;
    DailyTaskRefreshPanel* panel = DailyTaskRefreshPanel::Instance();
    ASSERT_NE(panel, nullptr);
    // Opened through the task's own refresh button rather than through the panel, so that closing
    // it leads back to the bubble checked at the end.
    daily->OnClickRefresh();
    Run(1);
    ASSERT_TRUE(panel->GetNode().ActiveSelf());
    // The price is taken and the new task drawn within the call: 12 gems less 5 leave 7 before any
    // time runs.
    panel->OnClickBuyGem();
    EXPECT_EQ(Player().PlayerGem, 7);
    EXPECT_NE(Player().DailyTaskId, before);
    EXPECT_EQ(GameData::Instance().GetDailyTaskBy(Player().DailyTaskId)->star, 1);
    EXPECT_EQ(Player().DialyTaskNum, 0);
    Run(1.5f);
    EXPECT_FALSE(panel->GetNode().ActiveSelf());
    EXPECT_TRUE(daily->isShowInfo) << "the bubble opens again once the panel has closed";
}

TEST_F(DailyFeaturesTest, NothingToDrawOrNoRowChargesNothingAndChangesNothing) {
    Enter();
    DailyTaskRefreshPanel* panel = DailyTaskRefreshPanel::Instance();
    ASSERT_NE(panel, nullptr);
    // Every star earned: no row serves a fourth star.
    Player().DailyTaskStar = 3;
    for (int i = 0; i < 3; ++i)
        Player().SetFinishStar(i, 1);
    // Twenty gems cover the price of 5, so an unchanged balance comes from the empty draw and not
    // from a shortfall.
    Player().PlayerGem = 20;
    const int task = Player().DailyTaskId;
    panel->OnShowPanel({});
    Run(1);
    panel->OnClickBuyGem();
    EXPECT_EQ(Player().PlayerGem, 20);
    EXPECT_EQ(Player().DailyTaskId, task);

    // A pending claim on a task id without a row pays nothing and marks nothing.
    Player().DailyTaskStar = 1;
    // The three slots were marked as paid above; without this reset the earned star would count as
    // claimed and no claim would be pending.
    Player().ResetFinishStarData();
    Player().DailyTaskId = 999;
    Reload();
    ASSERT_TRUE(daily && daily->ClaimPending());
    // Both ways to tap are tried. Neither may mark the star, change the id or open the reward
    // pop-up when the task has no row.
    daily->OnClickShowInfo();
    daily->OnClickGame();
    Run(1);
    EXPECT_EQ(Player().GetFinishStar(0), 0);
    EXPECT_EQ(Player().DailyTaskId, 999);
    EXPECT_FALSE(RewardOpen());
}

TEST_F(DailyFeaturesTest, AGemShortfallPopsTheRefreshDownAndSpendsNothing) {
    Enter();
    // One gem short of the price.
    Player().PlayerGem = 4;
    const int task = Player().DailyTaskId;
    DailyTaskRefreshPanel* panel = DailyTaskRefreshPanel::Instance();
    ASSERT_NE(panel, nullptr);
    panel->OnShowPanel({});
    Run(1);
    panel->OnClickBuyGem();
    Run(1);
    EXPECT_FALSE(panel->GetNode().ActiveSelf());
    EXPECT_EQ(Player().PlayerGem, 4);
    EXPECT_EQ(Player().DailyTaskId, task);
}

TEST_F(DailyFeaturesTest, AFoodTaskPicturesTheDishLayerByLayerAndKeepsItsCount) {
    Enter();
    const Daytask* strawberry = GameData::Instance().GetDailyTaskBy(11);
    const Daytask* dish = GameData::Instance().GetDailyTaskBy(1);
    ASSERT_TRUE(strawberry && dish);
    // An icon of "-1" means the picture is put together from the food's layers. The test depends
    // on row 11 being such a task, so it stops here if the table changes.
    ASSERT_EQ(strawberry->icon, "-1");
    engine::Node* icon = Find("MainMenuPanel/TopRightContainer/DailyTask/DailyTask_Info/Icon");
    ASSERT_NE(icon, nullptr);
    // Bread and its topping: the bread on the picture itself, the topping a layer over it.
    daily->SetImg(*strawberry);
    // Drawn twice on purpose: if the layers of the first picture stayed, the count below would be
    // 2.
    daily->SetImg(*strawberry);
    Frames(1);
    int layers = 0;
    for (const auto& child : icon->Children())
        layers += child->Name() == "subfood23";
    EXPECT_EQ(layers, 1) << "a new picture replaces the layers of the last";
    // The count's text is a child of the same icon node as the layers, so clearing them must leave
    // it in place.
    EXPECT_NE(icon->Find("Text"), nullptr);
    // A task with an icon of its own drops the layers.
    daily->SetImg(*dish);
    Frames(1);
    EXPECT_EQ(icon->Find("subfood23"), nullptr);
    EXPECT_NE(icon->Find("Text"), nullptr);
}

// --- the seven-day sign-in

TEST_F(DailyFeaturesTest, TheNextDayOfTheCycleIsClaimableOncePerCalendarDay) {
    Enter(At(2027, 1, 4, 23, 0));
    // Each case sets the start of the cycle, the last claim and the days taken so far. In the
    // second case 90 minutes lie between claim and check, yet the date differs, so the next day is
    // open.
    struct Case {
        const char* what;
        engine::CivilTime start, last, now;
        int count;
        bool claimable;
    } cases[] = {
        {"a first start", At(2027, 1, 4, 23, 0), engine::CivilTime{}, At(2027, 1, 4, 23, 0), 0, true},
        {"day 1 at 23:00, then 00:30", At(2027, 1, 4, 23, 0), At(2027, 1, 4, 23, 0), At(2027, 1, 5, 0, 30), 1, true},
        {"twice on one day", At(2027, 1, 4, 23, 0), At(2027, 1, 5, 0, 30), At(2027, 1, 5, 20, 0), 2, false},
        {"a day missed goes on", At(2027, 1, 4, 23, 0), At(2027, 1, 4, 23, 0), At(2027, 1, 6, 10, 0), 1, true},
    };
    for (const Case& c : cases) {
        // All three fields are written for each case, so no case depends on the one before it.
        Player().RetentionTime = c.start;
        Player().LastGetDaliyAwardTime = c.last;
        Player().RetentionCount = c.count;
        EXPECT_EQ(DaliyRewardPanel::CanReward(c.now), c.claimable) << c.what;
    }
}

TEST_F(DailyFeaturesTest, AClaimCountsTheDayAtOnceAndPaysThroughTheRewardPopUp) {
    Enter();
    // Enter marks today's sign-in as taken; this and the count of 0 put the player back before day
    // 1.
    Player().LastGetDaliyAwardTime = engine::CivilTime{};
    Player().RetentionTime = app_->DeviceNow();
    Player().RetentionCount = 0;
    DaliyRewardPanel* signin = DaliyRewardPanel::Instance();
    ASSERT_NE(signin, nullptr);
    signin->ShowPanel();
    Run(1);
    engine::Node* day1 = Find("DaliyRewardPanel/DayReward/Day_Contain/Day1");
    engine::Node* day2 = Find("DaliyRewardPanel/DayReward/Day_Contain/Day2");
    ASSERT_TRUE(day1 && day2);
    EXPECT_TRUE(day1->Find("RewardTips")->ActiveSelf());
    // Day 2 is visible but cannot be pressed while day 1 is the next to claim.
    EXPECT_FALSE(day2->Get<engine::Button>()->Interactable());
    EXPECT_EQ(TextAt("DaliyRewardPanel/DayReward/Day_Contain/Day1/RewardCount"), "x500");

    // Without the web clock a tap only explains.
    NetWorkTime::Instance().WebTime = 0;
    // A pop-up left waiting in the queue tells a refused tap from a real claim: the refused tap
    // leaves it there, the claim further down empties the queue.
    GameManager::Instance().Que_GameShowPopView.push_back("Rate_open");
    signin->OnDailyRewardClick(day1->Get<engine::Button>());
    EXPECT_EQ(Player().RetentionCount, 0);
    EXPECT_EQ(GameManager::Instance().Que_GameShowPopView.size(), 1u);
    Run(1);
    TakeErrors();
    // The message from the refused tap is put away by hand, so that it is not open over the claim
    // that follows.
    Find("MessageDialog")->SetActive(false);

    NetWorkTime::Instance().WebTime = 1;
    const int coins = Player().PlayerGold;
    signin->OnDailyRewardClick(day1->Get<engine::Button>());
    // The second tap comes before any time has passed. The count must stay at 1, and the coins
    // below must rise by 500 once, not twice.
    signin->OnDailyRewardClick(day1->Get<engine::Button>());
    EXPECT_EQ(Player().RetentionCount, 1);
    EXPECT_TRUE(GameManager::Instance().Que_GameShowPopView.empty());
    Run(1);
    ASSERT_TRUE(RewardOpen());
    TakeReward();
    EXPECT_EQ(Player().PlayerGold, coins + 500);
    // The panel comes back with the day stamped and nothing more to claim today.
    EXPECT_TRUE(signin->GetNode().ActiveSelf());
    EXPECT_TRUE(day1->Find("Mask")->ActiveSelf());
    EXPECT_FALSE(day2->Find("RewardTips")->ActiveSelf());
    EXPECT_FALSE(DaliyRewardPanel::CanReward(NetWorkTime::Instance().WebDateTime));
}

TEST_F(DailyFeaturesTest, TheSignInIconsUnlockDisplayOpensTheSignIn) {
    Enter();
    // The unlock display is a precondition. The test then opens the sign-in through ShowGetUnlock
    // alone, without calling ShowPanel itself.
    ASSERT_TRUE(menu->CheckGetUnlock(13));
    menu->ShowGetUnlock(13);
    Run(1);
    EXPECT_TRUE(Shown("DaliyRewardPanel/DayReward"));
}

// --- the cooking sprint

TEST_F(DailyFeaturesTest, EveryWeekDayHasAPeriodOfThreeGifts) {
    Enter();
    for (int day = 1; day <= 7; ++day) {
        const auto rows = GameData::Instance().GetCurrentGroupByWeeks(day);
        ASSERT_TRUE(rows) << "day " << day;
        // Stops before the loop below indexes the rows, which are expected in the order of their
        // stars, 1 to 3.
        ASSERT_EQ(rows->size(), 3u) << "day " << day;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ((*rows)[static_cast<std::size_t>(i)]->star, i + 1);
        EXPECT_FALSE(CookingSprintPanel::EventParameter((*rows)[0]->type).empty());
    }
}

TEST_F(DailyFeaturesTest, WithoutAPeriodTheSprintPanelStaysShut) {
    Enter();
    CookingSprintPanel* sprint = CookingSprintPanel::Instance();
    ASSERT_NE(sprint, nullptr);
    // Set after Enter, which switches the web clock on.
    NetWorkTime::Instance().WebTime = 0;  // no week day without the web clock
    EXPECT_FALSE(sprint->InitPanel());
    EXPECT_FALSE(sprint->GetNode().ActiveSelf());
    EXPECT_TRUE(GameManager::Instance().CurSprintList.empty());
}

TEST_F(DailyFeaturesTest, GiftsAreClaimedInOrderEachThroughItsOwnPopUp) {
    Enter();
    CookingSprintPanel* sprint = CookingSprintPanel::Instance();
    ASSERT_NE(sprint, nullptr);
    Player().CookingSprintReceiveCount = 0;
    // Set before InitPanel, so that the panel opens with all three gifts reached and none
    // received.
    Player().CookingSprintProgess = 1000;  // past every target
    ASSERT_TRUE(sprint->InitPanel());
    Run(1);
    SprintProgess* bar = sprint->sprintProgess.Get();
    ASSERT_NE(bar, nullptr);
    // A reference to the manager's list, filled by InitPanel; the claims below read their rewards
    // from it.
    const auto& rows = GameManager::Instance().CurSprintList;
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(TextAt("CookingSprintPanel/SprintPanel/SprintProgessBG/CurProgess_BG/txt_CurProgess"),
              std::to_string(bar->maxNum))
        << "the bar stops at the largest target";
    // The last gift sits at the bar's right end.
    const float length = Find("CookingSprintPanel/SprintPanel/SprintProgessBG/Slider_BG")->Size().x;
    // Positions on the bar are measured from its middle, so the right end lies at half its length.
    EXPECT_NEAR(Find("CookingSprintPanel/SprintPanel/SprintProgessBG/img_Gift3")->LocalPosition().x, length / 2, 0.5f);

    for (int claim = 1; claim <= 3; ++claim) {
        ASSERT_TRUE(Shown("CookingSprintPanel/SprintPanel/Btn_Receive")) << "claim " << claim;
        // The number already received selects the next gift: claim 1 shows the reward of row 0,
        // claim 3 that of row 2.
        EXPECT_EQ(bar->Cur_Award, rows[static_cast<std::size_t>(claim - 1)]->reward);
        bar->ReceiveAward();
        bar->ReceiveAward();  // a second tap finds the reward pop-up open
        EXPECT_EQ(Player().CookingSprintReceiveCount, claim);
        Run(1);
        ASSERT_TRUE(RewardOpen());
        // The reward must be taken before the next round, because a claim does nothing while the
        // pop-up is open.
        TakeReward();
    }
    // With all three gifts received the start button gives way to its disabled look, and the gifts
    // can no longer be pressed.
    EXPECT_TRUE(Shown("CookingSprintPanel/SprintPanel/Btn_DisStart"));
    EXPECT_FALSE(Shown("CookingSprintPanel/SprintPanel/Btn_Start"));
    EXPECT_FALSE(
        Find("CookingSprintPanel/SprintPanel/SprintProgessBG/img_Gift1")->Get<engine::Button>()->Interactable());
}

TEST_F(DailyFeaturesTest, TheGiftTipShowsUpToThreeRewardsAndMinutesOfLives) {
    Enter();
    CookingSprintPanel* sprint = CookingSprintPanel::Instance();
    ASSERT_TRUE(sprint && sprint->InitPanel());
    Run(1);
    SprinAwardTips* tips = sprint->sprinAwardTips.Get();
    ASSERT_NE(tips, nullptr);
    engine::Node* gift = Find("CookingSprintPanel/SprintPanel/SprintProgessBG/img_Gift3");
    // Two pairs, so the tip is two entries wide and the third entry stays hidden. The second pair
    // is shown as its amount with a unit of time behind it.
    tips->Show("2,20;31,30", gift);
    Run(0.5f);
    EXPECT_FLOAT_EQ(tips->GetNode().Size().x, 2 * SprinAwardTips::EntryWidth);
    EXPECT_TRUE(Shown("CookingSprintPanel/SprintPanel/CurAwardTips/Items/AwardItem2"));
    EXPECT_FALSE(Shown("CookingSprintPanel/SprintPanel/CurAwardTips/Items/AwardItem3"));
    EXPECT_EQ(TextAt("CookingSprintPanel/SprintPanel/CurAwardTips/Items/AwardItem2/Text"),
              "30" + GameData::Instance().GetLanguage(10102));
    // The last gift sits near the window's edge: the tip moves in to stay inside it, its arrow still on the gift.
    const engine::Rect tip = tips->GetNode().WorldRect(), window = tips->GetNode().Parent()->WorldRect();
    EXPECT_GE(tip.x, window.x);
    EXPECT_LE(tip.x + tip.w, window.x + window.w);
    // Compared in world positions, since the tip and the gift have different parents and the tip
    // itself has been moved sideways.
    EXPECT_NEAR(tips->trans_JianTou->Position().x, gift->Position().x, 0.01f);
}

// --- the growth fund

TEST_F(DailyFeaturesTest, TheFundIsBoughtOnceAndItsRowsOpenAsTheirLevelsAreReached) {
    Enter();
    GameManager::Instance().SetOpenedShop(2);
    // Levels 1 to 3 of restaurant 2 are finished, which reaches the fund's first row but not the
    // second.
    Player().SetOpenedLv(2, 4);
    for (int level = 1; level <= 3; ++level)
        Player().SetFinishOrde(2, level, 3);
    GrowthFundPanel* fund = GrowthFundPanel::Instance();
    ASSERT_NE(fund, nullptr);
    fund->Show();
    Run(1);
    engine::Node* list = Find("GrowthFundPanel/ScrollView/Viewport/Content");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->ChildCount(), static_cast<int>(GameData::Instance().GetFundDatas().size()));
    FundItem* first = list->Child(0).Get<FundItem>();
    FundItem* second = list->Child(1).Get<FundItem>();
    ASSERT_TRUE(first && second);
    EXPECT_FALSE(first->GetButton->GetNode().ActiveSelf()) << "nothing is claimable before the purchase";

    const int gems = Player().PlayerGem;
    // The outcome holds for the next purchase alone; the second BuyMe goes through without setting
    // another.
    StandIn().SetNextPurchase(AndroidStandIn::PurchaseOutcome::Cancelled);
    fund->BuyMe();
    Run(1);
    EXPECT_FALSE(Player().IsBuyFund);
    EXPECT_EQ(Player().PlayerGem, gems);

    GameManager::Instance().Que_GameShowPopView.push_back("Rate_open");
    fund->BuyMe();
    Run(2);
    EXPECT_TRUE(GameManager::Instance().Que_GameShowPopView.empty());
    ASSERT_TRUE(Player().IsBuyFund);
    // The purchase itself pays 100 gems at once, apart from what the rows give.
    EXPECT_EQ(Player().PlayerGem, gems + 100);
    EXPECT_FALSE(fund->BtnBuy->GetNode().ActiveSelf());
    EXPECT_TRUE(first->GetButton->GetNode().ActiveSelf()) << "a row reached before the purchase opens at once";
    EXPECT_FALSE(second->GetButton->GetNode().ActiveSelf()) << "level 6 of restaurant 2 is not reached";

    first->OnClaim();
    // A repeated claim pays nothing: the first row adds 20 to the 100 of the purchase, so the
    // total is 120 and not 140.
    first->OnClaim();
    Run(2);
    EXPECT_EQ(Player().PlayerGem, gems + 120);
    EXPECT_TRUE(Player().GetFundGet(first->Data->id));
    // Reopened, the list stands past the taken row, however often.
    for (int i = 0; i < 2; ++i) {
        fund->OnClose();
        Run(1);
        fund->Show();
        Run(1);
        // The content moves left by the width of the one row taken. The second round shows that
        // the offset is set afresh at each opening and does not add up to two widths.
        EXPECT_FLOAT_EQ(list->LocalPosition().x, -first->GetNode().Size().x);
    }
}

}  // namespace
