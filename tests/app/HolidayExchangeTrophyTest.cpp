// The Halloween exchange and trophy panels on the shipped tables: what an exchange takes and gives and when it is
// refused, and the trophies: claimable at their threshold, points never spent, claims kept across openings, the
// trophy-won window's taps and the time left.
#include "engine/animation/Rig.h"
#include "engine/core/CivilTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/tables/EventRecords.h"
#include "holiday/HalloweenExchangePanel.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenTrophyPanel.h"
#include "tests/app/HolidayFixture.h"

#include <fmt/format.h>

#include <algorithm>

using namespace ladle;
using namespace holidaytest;

namespace {

constexpr int Tickets = HolidayManager::Halloween_Ticket;
constexpr int Points = HolidayManager::Halloween_Integral;

class HolidayExchangeTrophyTest : public holidaytest::HolidayTest {
protected:
    void Enter(int tickets, int points) {
        LoadHoliday([&] {
            Player().SetPropNum(Tickets, tickets - Player().GetPropNum(Tickets));
            Player().SetPropNum(Points, points - Player().GetPropNum(Points));
        });
        exchange = HalloweenExchangePanel::Instance();
        trophies = HalloweenTrophyPanel::Instance();
        ASSERT_TRUE(exchange && trophies);
    }
    /// The offer of the exchange with that table id.
    HalloweenExchangeItem& Offer(int id) {
        engine::Node* content = exchange->trans_Content.Get();
        for (int i = 0; i < content->ChildCount(); ++i)
            if (auto* item = content->Child(i).Get<HalloweenExchangeItem>())
                if (item->cur_Holiday_ExchangeData && item->cur_Holiday_ExchangeData->id == id) return *item;
        throw std::runtime_error(fmt::format("no offer {}", id));
    }
    /// How many times the platform layer's `method` was called for the event `name`.
    int Events(const std::string& method, const std::string& name) {
        const auto& calls = StandIn().Calls();
        return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const auto& call) {
            return call.method == method && !call.args.empty() && call.args[0] == name;
        }));
    }
    engine::Node& Place(int i) { return *trophies->trans_TrophyInfos[static_cast<std::size_t>(i - 1)]; }
    bool Marked(int i, const char* child) { return Place(i).Find(child)->ActiveSelf(); }
    /// Which of won, claimable and not yet place i shows; "?" when it shows none or several.
    std::string Look(int i) {
        const bool won = Marked(i, "Img_Received"), can = Marked(i, "Btn_Receive"),
                   cannot = Marked(i, "Btn_CannotReceive");
        if (won + can + cannot != 1) return "?";
        return won ? "won" : can ? "claim" : "not yet";
    }
    void Claim(int i) { Place(i).Find("Btn_Receive")->Get<engine::Button>()->onClick.Invoke(); }
    bool TrophyGlow() { return HalloweenMenuUIPanel::Instance()->obj_TrophyReceived->ActiveSelf(); }
    float CloseScale() { return trophies->btn_TrophyHint_Close->GetNode().LocalScale().x; }

    HalloweenExchangePanel* exchange = nullptr;
    HalloweenTrophyPanel* trophies = nullptr;
};

TEST_F(HolidayExchangeTrophyTest, OffersAreTheTableInOrder) {
    Enter(0, 0);
    exchange->Show();
    ASSERT_EQ(exchange->trans_Content->ChildCount(), 10);
    HalloweenExchangeItem& coins = Offer(9);
    EXPECT_EQ(coins.txt_sellCount->GetText(), "2000");
    EXPECT_EQ(coins.txt_ExchangePrice->GetText(), "30");
    EXPECT_EQ(coins.txt_Name->GetText(), GameData::Instance().GetLanguage(coins.cur_PropData->name_id));
    // Opening again does not add a second list.
    Run(0.5f);
    exchange->Show();
    EXPECT_EQ(exchange->trans_Content->ChildCount(), 10);
}

TEST_F(HolidayExchangeTrophyTest, AnExchangeNeedsThePriceAndTakesExactlyIt) {
    Enter(20, 0);
    exchange->Show();
    EXPECT_EQ(exchange->txt_Ticket->GetText(), "20");
    // Offer 3 costs 25: refused, nothing changes.
    const int cookers = Player().GetPropNum(13);
    Offer(3).OnExchange();
    EXPECT_EQ(Player().GetPropNum(Tickets), 20);
    EXPECT_EQ(Player().GetPropNum(13), cookers);
    EXPECT_TRUE(Offer(3).tipsStr.empty());
    EXPECT_EQ(Events("FireBaseParamCustomEvent", "FestivalBoosters_Claim"), 0);

    // Offer 1 costs exactly the 20 held: given, and the count shows 0.
    const int thermostats = Player().GetPropNum(11);
    Offer(1).OnExchange();
    EXPECT_EQ(Player().GetPropNum(Tickets), 0);
    EXPECT_EQ(Player().GetPropNum(11), thermostats + 1);
    EXPECT_EQ(exchange->txt_Ticket->GetText(), "0");
    EXPECT_NE(Offer(1).tipsStr.find(Offer(1).txt_Name->GetText()), std::string::npos);

    // Enough for two in a row of the same offer: both go through; the first-ever event went once.
    Player().SetPropNum(Tickets, 60);
    const int coins = Player().PlayerGold;
    Offer(9).OnExchange();
    Offer(9).OnExchange();
    EXPECT_EQ(Player().PlayerGold, coins + 4000);
    EXPECT_EQ(Player().GetPropNum(Tickets), 0);
    EXPECT_EQ(Events("FireBaseCustomEvent", "FestivalBoosters_Claim1st"), 1);
    EXPECT_EQ(Events("FireBaseParamCustomEvent", "FestivalBoosters_Claim"), 3);
    EXPECT_TRUE(StandIn().WasCalled("GACustomEvent", {"FestivalBoosters_Claim_9"}));

    // Gems, and the counts are in the save after a restart.
    Player().SetPropNum(Tickets, 60);
    const int gems = Player().PlayerGem;
    Offer(10).OnExchange();
    EXPECT_EQ(Player().PlayerGem, gems + 20);
    Frames(1);
    Kill();
    Start(PlatformChoice::Android);
    EXPECT_EQ(Player().GetPropNum(Tickets), 0);
    EXPECT_EQ(Player().GetPropNum(11), thermostats + 1);
    EXPECT_EQ(Player().PlayerGold, coins + 4000);
    EXPECT_EQ(Player().PlayerGem, gems + 20);
}

TEST_F(HolidayExchangeTrophyTest, AClosingExchangeTakesNoMoreExchanges) {
    Enter(60, 0);
    exchange->Show();
    Run(0.5f);
    exchange->btn_Close->onClick.Invoke();
    Offer(9).btn_Exchange->onClick.Invoke();
    EXPECT_EQ(Player().GetPropNum(Tickets), 60) << "an offer tapped while the panel closes is not paid";
    Run(0.5f);
    EXPECT_FALSE(exchange->GetNode().ActiveSelf());
}

TEST_F(HolidayExchangeTrophyTest, TrophiesAreClaimableFromTheirThresholdAndStayClaimed) {
    // The cups need 300, 800 and 1500 points.
    Enter(0, 800);
    EXPECT_TRUE(TrophyGlow());
    trophies->Show();
    EXPECT_EQ(Look(1), "claim");
    EXPECT_EQ(Look(2), "claim");  // exactly the threshold
    EXPECT_EQ(Look(3), "not yet");
    EXPECT_EQ(Place(2).Find("txt_IntegralPrice")->Get<engine::Text>()->GetText(),
              GameData::Instance().GetLanguage(HalloweenTrophyPanel::NeededText) + ":<color=#FEF735>800</color>/800");
    // Each cup's bar fills toward its threshold: full once reached, 800 of 1500 short of the gold one.
    auto fill = [&](int place) { return Place(place).Find("Progress/Fill")->Get<engine::Image>()->FillAmount(); };
    EXPECT_FLOAT_EQ(fill(1), 1);
    EXPECT_FLOAT_EQ(fill(2), 1);
    EXPECT_NEAR(fill(3), 800.0f / 1500, 1e-4);

    Claim(2);
    EXPECT_EQ(Player().GetHolidayTrophy(HolidayId), "2");
    EXPECT_EQ(Player().GetPropNum(Points), 800);  // never spent
    EXPECT_EQ(Look(2), "won");
    EXPECT_EQ(Look(1), "claim");
    EXPECT_TRUE(TrophyGlow());  // the bronze cup still waits
    EXPECT_TRUE(StandIn().WasCalled("GACustomEvent", {"FestivalCup_Claim_2"}));

    Run(3);
    trophies->ClosTrophyHint();
    Run(1);
    Claim(1);
    EXPECT_EQ(Player().GetHolidayTrophy(HolidayId), "2,1");
    EXPECT_FALSE(TrophyGlow());
    Run(3);
    trophies->ClosTrophyHint();
    Run(1);

    // Reopened, and after a restart: the won cups show only the rosette.
    trophies->Show();
    EXPECT_EQ(Look(1), "won");
    EXPECT_EQ(Look(2), "won");
    EXPECT_EQ(Look(3), "not yet");
    Frames(1);
    Kill();
    Enter(0, 1500);
    trophies->Show();
    EXPECT_EQ(Look(1), "won");
    EXPECT_EQ(Look(2), "won");
    EXPECT_EQ(Look(3), "claim");
}

TEST_F(HolidayExchangeTrophyTest, TheWonWindowWaitsForItsCupAndButton) {
    Enter(0, 1500);
    trophies->Show();
    Run(0.5f);
    Claim(3);
    // A second claim while the window goes down is held off.
    Claim(1);
    EXPECT_EQ(Player().GetHolidayTrophy(HolidayId), "3");
    Run(0.4f);
    ASSERT_TRUE(trophies->HintShown());
    EXPECT_FALSE(trophies->trans_Backgroud->ActiveSelf());
    EXPECT_EQ(trophies->Ske_TrophyHint->Skin(), "1");  // gold for the third cup
    EXPECT_EQ(trophies->Ske_TrophyHint->CurrentClip(0), "chu");

    // A tap anywhere, and the button itself, do nothing while the cup drops in and the button grows.
    app_->Events().InjectPointerDown({640, 360});
    app_->Events().InjectPointerUp({640, 360});
    Run(0.5f);
    trophies->btn_TrophyHint_Close->onClick.Invoke();
    Run(0.6f);  // "chu" has ended, the button is growing
    EXPECT_LT(CloseScale(), 1.0f);
    trophies->ClosTrophyHint();
    EXPECT_TRUE(trophies->HintShown());
    EXPECT_EQ(trophies->Ske_TrophyHint->CurrentClip(0), "idle");

    Run(0.4f);
    EXPECT_EQ(CloseScale(), 1.0f);
    app_->Events().InjectPointerDown({100, 100});
    app_->Events().InjectPointerUp({100, 100});
    Run(0.5f);
    EXPECT_FALSE(trophies->HintShown());
    EXPECT_TRUE(trophies->trans_Backgroud->ActiveSelf());
    EXPECT_EQ(CloseScale(), 0.0f);
    EXPECT_EQ(Look(3), "won");
    EXPECT_EQ(Look(1), "claim");

    // Another claim shows the window again, silver for the second cup.
    Claim(2);
    Run(0.4f);
    EXPECT_EQ(trophies->Ske_TrophyHint->Skin(), "2");
}

TEST_F(HolidayExchangeTrophyTest, TimeLeftIsHoursAndMinutesAndZeroOncePast) {
    EXPECT_EQ(HalloweenTrophyPanel::HintSkin(1), "3");
    EXPECT_EQ(HalloweenTrophyPanel::HintSkin(4), "");
    struct Case {
        std::int64_t seconds;
        const char* shown;
    };
    for (const Case& c : {Case{0, "0:0"}, Case{59, "0:0"}, Case{3600 * 26 + 60 * 5 + 59, "26:5"}, Case{-1, "0:0"},
                          Case{-3600 * 5 - 120, "0:0"}}) {
        int h = 0, m = 0;
        HalloweenTrophyPanel::SplitResidue(c.seconds, h, m);
        EXPECT_EQ(HalloweenTrophyPanel::DownTimeText(h, m), c.shown) << c.seconds;
    }

    // Open, the time is written at the next fixed step: 18 days, 14 hours left of the holiday.
    Enter(0, 0);
    trophies->Show();
    Frames(2);
    EXPECT_EQ(trophies->txt_DownTime->GetText(), "446:0");
    // The web clock past the end.
    const engine::CivilTime past = HolidayManager::Instance().holidayEndTime.AddSeconds(90);
    app_->ShiftDeviceClock(past - app_->DeviceNow());
    NetWorkTime::Instance().WebDateTime = past;
    Run(60.5f);
    EXPECT_EQ(trophies->txt_DownTime->GetText(), "0:0");
}

}  // namespace
