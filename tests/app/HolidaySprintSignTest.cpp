// The Halloween sprint and sign-in panels on the shipped tables: which gift a claim takes and what it pays, a
// sprint window ending under the open panel, and the sign-in's one day per calendar day of the web clock.
#include "engine/core/CivilTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/EventRecords.h"
#include "holiday/HalloweenRewardPanel.h"
#include "holiday/HalloweenSignPanel.h"
#include "holiday/HalloweenSprintPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "menu/SprinAwardTips.h"
#include "tests/app/HolidayFixture.h"

#include <fmt/format.h>

using namespace ladle;
using namespace holidaytest;

namespace {

constexpr int Tickets = HolidayManager::Halloween_Ticket;
constexpr int CandyPoints = HolidayManager::Halloween_Integral;

class HolidaySprintSignTest : public holidaytest::HolidayTest {
protected:
    void Enter(int sprintPoints = 0) {
        LoadHoliday([&] {
            Player().HolidaySprintEndTime = engine::CivilTime::FromFields(2027, 10, 21, 23, 59, 59);
            Player().SetHolidaSprintProgess(HolidayId, sprintPoints);
        });
        sprint = HalloweenSprintPanel::Instance();
        sign = HalloweenSignPanel::Instance();
        ASSERT_TRUE(sprint && sign);
    }
    int Claimed() { return Player().GetHolidaySprintReceived(HolidayId); }
    bool Shown(const engine::Ref<engine::Button>& button) { return button->GetNode().ActiveSelf(); }
    engine::Node& Gift(int i) {
        return *sprint->GetNode().Find(fmt::format("SprintPanel/SprintProgessBG/img_Gift{}", i));
    }
    bool Pulses(int i) {
        return Gift(i).Find("Receive")->ActiveSelf() && sprint->sprintProgess->cur_ReceiveItem.Get() == &Gift(i);
    }
    /// Taps the claim of the reward pop-up that a claim opened.
    void ClaimPopup() {
        HalloweenRewardPanel* popup = HalloweenRewardPanel::Instance();
        ASSERT_TRUE(popup && popup->GetNode().ActiveSelf());
        popup->mGetRewardOne->onClick.Invoke();
    }
    engine::Button& Day(int day) { return *sign->trans_SignDays[static_cast<std::size_t>(day - 1)]; }
    bool Marked(int day, const char* mark) { return Day(day).GetNode().Find(mark)->ActiveSelf(); }

    HalloweenSprintPanel* sprint = nullptr;
    HalloweenSignPanel* sign = nullptr;
};

TEST_F(HolidaySprintSignTest, OnlyTheNextGiftReachedCanBeClaimed) {
    Enter();
    const std::vector<const Sprint*>& list = Holiday().CurSprintList;
    ASSERT_EQ(list.size(), 3u);
    struct Case {
        int claimed, points;
        int star;  // the gift on offer, 0 none
    };
    for (const Case& c : {Case{0, 19, 0}, Case{0, 20, 1}, Case{0, 99, 1}, Case{1, 49, 0}, Case{1, 50, 2},
                          Case{2, 100, 3}, Case{3, 500, 0}, Case{-1, 500, 0}}) {
        const Sprint* gift = HalloweenSprintProgess::ClaimableGift(list, c.claimed, c.points);
        EXPECT_EQ(gift ? gift->star : 0, c.star) << c.claimed << " " << c.points;
    }
}

// The last gift sits near the window's right edge: its tip moves in to stay inside the window, the arrow on the gift.
TEST_F(HolidaySprintSignTest, TheGiftTipStaysInsideTheWindow) {
    Enter();
    sprint->InitPanel();
    Run(0.5f);
    sprint->OnGiftItemClick("41,30;42,120;13,1", &Gift(3));
    Run(0.5f);
    SprinAwardTips& tips = *sprint->sprinAwardTips;
    const engine::Rect tip = tips.GetNode().WorldRect(), window = tips.GetNode().Parent()->WorldRect();
    EXPECT_GE(tip.x, window.x);
    EXPECT_LE(tip.x + tip.w, window.x + window.w);
    EXPECT_NEAR(tips.trans_JianTou->Position().x, Gift(3).Position().x, 0.01f);
}

TEST_F(HolidaySprintSignTest, ClaimsGoInOrderAndPayOnce) {
    Enter(60);
    sprint->InitPanel();
    Run(0.5f);
    // Past two targets with nothing claimed: only the first gift is on offer.
    EXPECT_TRUE(Shown(sprint->btn_Receive));
    EXPECT_TRUE(Pulses(1));
    EXPECT_FALSE(Pulses(2));
    sprint->btn_Receive->onClick.Invoke();
    EXPECT_EQ(Claimed(), 1);
    ClaimPopup();
    EXPECT_EQ(Player().GetPropNum(Tickets), 15);
    // The second is reached already and is on offer at once.
    EXPECT_TRUE(Shown(sprint->btn_Receive));
    EXPECT_TRUE(Pulses(2));
    EXPECT_TRUE(Gift(1).Find("Received")->ActiveSelf());
    sprint->btn_Receive->onClick.Invoke();
    EXPECT_EQ(Claimed(), 2);
    ClaimPopup();
    EXPECT_EQ(Player().GetPropNum(CandyPoints), 60);
    // The third needs 100: the start button is back, and another claim pays nothing.
    EXPECT_TRUE(Shown(sprint->btn_Start));
    EXPECT_FALSE(Shown(sprint->btn_Receive));
    sprint->sprintProgess->ReceiveAward();
    EXPECT_EQ(Claimed(), 2);
    EXPECT_EQ(Player().GetPropNum(CandyPoints), 60);

    Player().SetHolidaSprintProgess(HolidayId, 40);
    sprint->InitPanel();
    sprint->btn_Receive->onClick.Invoke();
    EXPECT_EQ(Claimed(), 3);
    ClaimPopup();
    EXPECT_EQ(Player().GetPropNum(Tickets), 45);
    EXPECT_EQ(Player().GetPropNum(CandyPoints), 180);
    EXPECT_TRUE(sprint->obj_DisPlay->ActiveSelf());
    EXPECT_EQ(Holiday().CurSprint->star, 3);  // the last goal stays shown
    for (int i = 1; i <= 3; ++i) {
        EXPECT_TRUE(Gift(i).Find("Received")->ActiveSelf()) << i;
        EXPECT_FALSE(Gift(i).Get<engine::Button>()->Interactable()) << i;
    }
}

TEST_F(HolidaySprintSignTest, AWindowEndingUnderTheOpenPanelTakesItsGiftAway) {
    Enter(60);
    sprint->InitPanel();
    Run(0.5f);
    ASSERT_TRUE(Shown(sprint->btn_Receive));
    Holiday().SprintBackTime = 1;  // the window's last second
    Run(1.2f);
    EXPECT_EQ(Player().GetHolidaySprintProgess(HolidayId), 0);
    EXPECT_FALSE(Shown(sprint->btn_Receive));
    EXPECT_TRUE(Shown(sprint->btn_Start));
    EXPECT_TRUE(sprint->sprintProgess->Cur_Award.empty());
    EXPECT_EQ(sprint->sprintProgess->txt_CurProgess->GetText(), "0");
    // A claim that still comes (the button pressed in the same frame) pays the old gift no more.
    sprint->sprintProgess->ReceiveAward();
    EXPECT_EQ(Claimed(), 0);
    EXPECT_EQ(Player().GetPropNum(Tickets), 0);

    // The next window's points reach its first gift as usual.
    SetClock(engine::CivilTime::FromFields(2027, 10, 22, 0, 0, 1));
    Run(0.2f);
    Player().SetHolidaSprintProgess(HolidayId, 10);
    sprint->InitPanel();
    EXPECT_EQ(Holiday().CurSprint->type, 2);  // combos
    EXPECT_TRUE(Shown(sprint->btn_Receive));
}

TEST_F(HolidaySprintSignTest, DayStatesFollowClaimsAndTheCalendarDay) {
    const engine::CivilTime now = InTheHoliday;
    const engine::CivilTime earlierToday = now.AddSeconds(-3600 * 9);
    const engine::CivilTime yesterday = now.AddDays(-1);
    using P = HalloweenSignPanel;
    struct Case {
        int day, claimed;
        engine::CivilTime last;
        int state;
    };
    for (const Case& c :
         {Case{0, 0, now, P::Claimable}, Case{1, 0, now, P::Waiting}, Case{0, 1, earlierToday, P::Claimed},
          Case{1, 1, earlierToday, P::Waiting}, Case{1, 1, yesterday, P::Claimable},
          Case{2, 1, yesterday.AddDays(-5), P::Waiting}, Case{6, 7, yesterday, P::Claimed}})
        EXPECT_EQ(P::DayState(c.day, c.claimed, c.last, now), c.state) << c.day << " " << c.claimed;
}

TEST_F(HolidaySprintSignTest, OneSignInADayTakingTheNextDayInOrder) {
    Enter();
    sign->Show();
    EXPECT_TRUE(Marked(1, "Img_Current"));
    for (int d = 2; d <= 7; ++d)
        EXPECT_FALSE(Day(d).Interactable()) << d;

    // Without a trusted web clock a tap only tells so, and the day stays claimable.
    NetWorkTime::Instance().WebTime = 0;
    Day(1).onClick.Invoke();
    EXPECT_EQ(Player().GetHoliDaySiginProgess(HolidayId), 0);
    EXPECT_TRUE(Day(1).Interactable());
    NetWorkTime::Instance().WebTime = 1;

    Day(1).onClick.Invoke();
    EXPECT_EQ(Player().GetHoliDaySiginProgess(HolidayId), 1);
    ClaimPopup();
    EXPECT_EQ(Player().GetPropNum(Tickets), 10);
    EXPECT_TRUE(Marked(1, "Img_Received"));
    Day(1).onClick.Invoke();  // a second tap on the taken day pays nothing
    EXPECT_EQ(Player().GetPropNum(Tickets), 10);

    sign->Show();  // the same calendar day: day 2 waits
    EXPECT_FALSE(Day(2).Interactable());
    Day(2).onClick.Invoke();
    EXPECT_EQ(Player().GetHoliDaySiginProgess(HolidayId), 1);

    // Two days later the missed day is not skipped: day 2 is next, and pays its 1000 coins.
    SetClock(InTheHoliday.AddDays(2));
    const int coins = Player().PlayerGold;
    sign->Show();
    EXPECT_TRUE(Day(2).Interactable());
    Day(2).onClick.Invoke();
    EXPECT_EQ(Player().GetHoliDaySiginProgess(HolidayId), 2);
    ClaimPopup();
    EXPECT_EQ(Player().PlayerGold, coins + 1000);

    // With all seven taken every day shows claimed and none reacts.
    while (Player().GetHoliDaySiginProgess(HolidayId) < 7)
        Player().SetHolidaySignProgess(HolidayId);
    SetClock(InTheHoliday.AddDays(5));
    sign->Show();
    for (int d = 1; d <= 7; ++d) {
        EXPECT_TRUE(Marked(d, "Img_Received")) << d;
        EXPECT_FALSE(Day(d).Interactable()) << d;
    }
}

}  // namespace
