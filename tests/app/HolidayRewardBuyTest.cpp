// The Halloween reward pop-up and grant, and the quick purchases of boosters and gems, on the shipped tables:
// what the pop-up shows, that a claim pays once and a pop-up left open pays when the game or the scene goes, the
// first purchase's doubling, and the booster and gem purchases with the way back to the panel that opened them.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/tables/ChefPropGuideRecords.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/widgets/GemPackOffer.h"
#include "foundation/widgets/JumpingNumber.h"
#include "holiday/HalloweenBuyGemPanel.h"
#include "holiday/HalloweenBuyPropPanel.h"
#include "holiday/HalloweenLevelInfoPanel.h"
#include "holiday/HalloweenMenuUIPanel.h"
#include "holiday/HalloweenRewardAnimPanel.h"
#include "holiday/HalloweenRewardPanel.h"
#include "holiday/HalloweenSignPanel.h"
#include "holiday/HalloweenSprintPanel.h"
#include "holiday/HalloweenUIManager.h"
#include "tests/app/HolidayFixture.h"

#include <fmt/format.h>

#include <algorithm>

using namespace ladle;
using namespace holidaytest;

namespace {

// Tickets are counted as a prop, so the tests read them through GetPropNum like a booster.
constexpr int Tickets = HolidayManager::Halloween_Ticket;
constexpr int Thermostat = 11;

// popup belongs to the loaded scene. Once a test has left the scene or restarted the game it reads
// the player's data alone, which is where a payment shows.
class HolidayRewardBuyTest : public holidaytest::HolidayTest {
protected:
    /// The holiday scene two days into the holiday (the sprint's first gift, 15 tickets and 500 coins, at 20).
    void Enter(int sprintPoints = 0) {
        // The sprint's end and points are set in the hook that runs before the scene loads,
        // because the scene's start reads them. The end, late on the day after the fixture's date,
        // keeps the sprint window open.
        LoadHoliday([&] {
            Player().HolidaySprintEndTime = engine::CivilTime::FromFields(2027, 10, 21, 23, 59, 59);
            Player().SetHolidaSprintProgess(HolidayId, sprintPoints);
        });
        popup = HalloweenRewardPanel::Instance();
        ASSERT_NE(popup, nullptr);
    }
    /// Opens the level info of checkpoint 1, as the map does.
    HalloweenLevelInfoPanel& OpenLevelInfo() {
        // The checkpoint is set before the panel is initialised, so that the panel opens on it.
        HolidayManager::Instance().CurHoliday_CheckpointData =
            GameData::Instance().GetHoliday_CheckpointDatasByGroupId(HolidayId, 1);
        HalloweenLevelInfoPanel* info = HalloweenLevelInfoPanel::Instance();
        info->InitPanel();
        Run(0.5f);
        return *info;
    }
    // Cards are counted from 1, as in the node names.
    engine::Node& Item(int i) { return *popup->GetNode().Find(fmt::format("Background/Canvas/ItemGroup/Item{}", i)); }
    std::string NumOf(int i) { return Item(i).Find("Num")->Get<engine::Text>()->GetText(); }
    // Fires the button's event directly instead of sending a touch, so a test can claim again even
    // while the mask is up.
    void Claim() { popup->mGetRewardOne->onClick.Invoke(); }
    // A panel that does not exist counts as closed.
    static bool Open(const engine::Component* panel) { return panel && panel->GetNode().ActiveSelf(); }
    // Reads the rows the gem panel currently offers, so the panel must have been initialised
    // first. Any number other than 1 means the second offer.
    const InAppPurchase& Offer(int n) {
        HalloweenBuyGemPanel* gems = HalloweenBuyGemPanel::Instance();
        return *(n == 1 ? gems->offer.appPurchase1 : gems->offer.appPurchase2);
    }

    HalloweenRewardPanel* popup = nullptr;
};

TEST_F(HolidayRewardBuyTest, EntriesComeInLaidOutByTheirNumber) {
    Enter();
    // The double coins are compared with their starting count, while tickets, coins and gems are
    // checked below as plain totals from zero.
    const int doubleCoins = Player().GetPropNum(12);
    struct Place {
        float x, y, rotation;
    };
    // The length of places is also the number of cards expected: "41,15;;1,500;" has two real
    // entries and therefore two places.
    struct Case {
        const char* reward;
        std::vector<Place> places;
    };
    // The fourth entry of a big day has no card: three are shown, the rest only granted. Empty entries are no
    // entries at all.
    for (const Case& c : {Case{"1,500", {{0, 0, 0}}}, Case{"41,15;;1,500;", {{-150, 0, 10}, {150, 0, -10}}},
                          Case{"41,5;1,100;2,10;12,1", {{-200, 0, 10}, {0, 20, 0}, {200, 0, -10}}}}) {
        popup->OnShowPanel(1, c.reward, {}, false);
        // The cards come in with an animation; after a second and a half they must rest at their
        // place and at full scale.
        Run(1.5f);
        for (int i = 1; i <= 3; ++i) {
            const bool shown = i <= static_cast<int>(c.places.size());
            ASSERT_EQ(Item(i).ActiveSelf(), shown) << c.reward << " " << i;
            if (!shown) continue;
            const Place& p = c.places[static_cast<std::size_t>(i - 1)];
            EXPECT_EQ(Item(i).AnchoredPosition(), engine::vec2(p.x, p.y)) << c.reward << " " << i;
            EXPECT_FLOAT_EQ(Item(i).LocalRotation(), p.rotation) << c.reward << " " << i;
            EXPECT_FLOAT_EQ(Item(i).LocalScale().x, 1) << c.reward << " " << i;
        }
        // Each pop-up is claimed and given a second to close before the next case opens it again,
        // so the rewards of the three cases add up.
        Claim();
        Run(1);
    }
    // Tickets: 15 + 5 = 20. Coins: 500 + 500 + 100 = 1100. The 10 gems come from the third case.
    EXPECT_EQ(Player().GetPropNum(Tickets), 20);
    EXPECT_EQ(Player().PlayerGold.Get(), 1100);
    EXPECT_EQ(Player().PlayerGem.Get(), 10);
    EXPECT_EQ(Player().GetPropNum(12), doubleCoins + 1) << "the entry beyond the third card is granted too";
}

TEST_F(HolidayRewardBuyTest, UnlimitedLivesShowTheirMinutesAndOthersACount) {
    Enter();
    popup->OnShowPanel(1, "31,60;41,15", {}, false);
    Run(1);
    // For id 31 the amount is a number of minutes, shown with the word from the language table,
    // while the tickets beside it show "X" and the count.
    EXPECT_EQ(NumOf(1), fmt::format("60 {}", GameData::Instance().GetLanguage(10102)));
    EXPECT_EQ(NumOf(2), "X15");
    EXPECT_FALSE(popup->mClose->GetNode().ActiveSelf()) << "the pop-up goes only by its claim";
}

TEST_F(HolidayRewardBuyTest, AClaimPaysOnceAndTheCallerGoesOnAfterTheGrant) {
    Enter();
    int finished = 0;
    popup->OnShowPanel(
        1, "41,15;1,500", [&finished] { ++finished; }, false);
    Run(1);
    EXPECT_EQ(Player().GetPropNum(Tickets), 0) << "nothing is paid before the claim";
    Claim();
    // The mask goes up within the claim itself, and the two further claims find the pop-up already
    // claimed: 15 tickets and 500 coins, not a multiple of them.
    EXPECT_TRUE(popup->rewardMask->ActiveSelf());
    Claim();  // a second tap while it closes
    popup->mGetRewardOne->onClick.Invoke();
    EXPECT_EQ(Player().GetPropNum(Tickets), 15);
    EXPECT_EQ(Player().PlayerGold.Get(), 500);
    EXPECT_EQ(finished, 0) << "the caller waits for the grant";
    Run(1);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Open(popup));
    EXPECT_FALSE(Open(HalloweenRewardAnimPanel::Instance()));
    // Checked again once both panels are gone, so a second payment at the end of the grant would
    // be noticed.
    EXPECT_EQ(Player().GetPropNum(Tickets), 15);
}

TEST_F(HolidayRewardBuyTest, AFirstPurchaseDoublesTheGemsOnce) {
    Enter();
    HalloweenRewardAnimPanel* grant = HalloweenRewardAnimPanel::Instance();
    // The doubling below depends on product 23 not having been bought yet, so the test stops here
    // if it has.
    ASSERT_TRUE(GameData::Instance().IsFirstPurchased(23));
    int done = 0;
    // The gems are paid within the call, before any time passes: 80 doubled is 160. The same call
    // again adds a plain 80 for 240, as the first purchase is used up.
    grant->ChangePropAnim(
        {}, "2,80", [&done] { ++done; }, 23, false);
    EXPECT_EQ(Player().PlayerGem.Get(), 160);
    grant->ChangePropAnim(
        {}, "2,80", [&done] { ++done; }, 23, false);
    EXPECT_EQ(Player().PlayerGem.Get(), 240);
    grant->ChangePropAnim({}, "2,80;31,60", {}, 0, false);  // no product: never doubled
    EXPECT_EQ(Player().PlayerGem.Get(), 320);
    EXPECT_TRUE(Open(grant));
    // The callbacks come later than the gems: none after 0.2 seconds, both by 0.5. The later calls
    // arrive while the panel is still showing and must not drop the callback of an earlier one.
    Run(0.2f);
    EXPECT_EQ(done, 0);
    Run(0.3f);
    EXPECT_EQ(done, 2);
    EXPECT_FALSE(Open(grant));
}

TEST_F(HolidayRewardBuyTest, AClaimedSprintGiftLeftOnThePopUpIsPaidAtQuitOnce) {
    // Twenty points just reach the first gift.
    Enter(20);
    HalloweenSprintPanel* sprint = HalloweenSprintPanel::Instance();
    sprint->InitPanel();
    Run(0.5f);
    sprint->btn_Receive->onClick.Invoke();
    ASSERT_TRUE(Open(popup));
    // The gift is marked as received when the pop-up opens, before anything is paid. From here on
    // the gift cannot be claimed again, so the payment must not get lost with the pop-up.
    EXPECT_EQ(Player().GetHolidaySprintReceived(HolidayId), 1);
    EXPECT_EQ(Player().GetPropNum(Tickets), 0);
    // The quit hooks run while the app still exists, and then it is destroyed. The new start must
    // find 15 tickets: 0 would mean the gift was lost, 30 that it was paid at quit and again at
    // the start.
    app_->RunQuitHooks();
    app_.reset();

    Start(PlatformChoice::Android);
    EXPECT_EQ(Player().GetHolidaySprintReceived(HolidayId), 1);
    EXPECT_EQ(Player().GetPropNum(Tickets), 15);
    EXPECT_EQ(Player().PlayerGold.Get(), 500);
}

TEST_F(HolidayRewardBuyTest, AClaimedSignInDayLeftOnThePopUpIsPaidWhenTheSceneEndsOnce) {
    Enter();
    HalloweenSignPanel* sign = HalloweenSignPanel::Instance();
    sign->Show();
    Run(0.5f);
    sign->trans_SignDays[0]->onClick.Invoke();
    ASSERT_TRUE(Open(popup));
    // As with the sprint, the day counts as taken while its reward still waits on the pop-up.
    EXPECT_EQ(Player().GetHoliDaySiginProgess(HolidayId), 1);
    // Loading the menu ends the holiday scene and the pop-up with it, and the 10 tickets have to
    // be paid on the way out.
    app_->Scenes().Load("002-GameMenu");
    Frames(3);
    EXPECT_EQ(Player().GetPropNum(Tickets), 10);
    // Nothing is left pending for the next start to pay again.
    Kill();
    Start(PlatformChoice::Android);
    EXPECT_EQ(Player().GetPropNum(Tickets), 10);
}

TEST_F(HolidayRewardBuyTest, AClaimLeftOnThePopUpOfAKilledGameIsPaidAtTheNextStart) {
    Enter(20);
    HalloweenSprintPanel* sprint = HalloweenSprintPanel::Instance();
    sprint->InitPanel();
    Run(0.5f);
    sprint->btn_Receive->onClick.Invoke();
    ASSERT_TRUE(Open(popup));
    // One frame passes between the claim and the kill. Unlike the quit test, this one does not run
    // the quit hooks itself and expects the payment after the next start.
    Frames(1);
    Kill();
    Start(PlatformChoice::Android);
    EXPECT_EQ(Player().GetHolidaySprintReceived(HolidayId), 1);
    EXPECT_EQ(Player().GetPropNum(Tickets), 15);
}

TEST_F(HolidayRewardBuyTest, BoostersBoughtForGemsArePickedOnceAndShortGemsOpenTheGemPacks) {
    Enter();
    // Every booster of the level info has its purchase row.
    for (int booster = 11; booster <= 14; ++booster)
        EXPECT_NE(GameData::Instance().GetFailureProcess(booster, HalloweenBuyPropPanel::BoosterRowType), nullptr)
            << booster;
    Player().SetPropNum(Thermostat, -Player().GetPropNum(Thermostat));  // out of stock
    // The stock has to be empty before the level info draws its cells: a cell with stock would
    // pick the booster instead of opening the purchase.
    HalloweenLevelInfoPanel& info = OpenLevelInfo();
    Player().PlayerGem = 50;
    // Cleared here so that the check below shows the purchase setting it.
    GameManager::Instance().isClear = false;
    info.PropRecommendDic.at(Thermostat)->OnBtnSelfClick();  // the cell shows the buy mark
    HalloweenBuyPropPanel* buy = HalloweenBuyPropPanel::Instance();
    ASSERT_TRUE(Open(buy));
    Run(0.5f);
    const FailureProcess& row = *buy->failureProcess;
    EXPECT_EQ(row.prop_id, Thermostat);
    EXPECT_EQ(buy->priceCount->GetText(), std::to_string(row.price_item));
    buy->btnOk->onClick.Invoke();
    // A second press here is a second purchase, unlike on the reward pop-up, where it is ignored.
    // Both are paid and both add row.number boosters.
    buy->btnOk->onClick.Invoke();
    EXPECT_EQ(Player().GetPropNum(Thermostat), 2 * row.number);
    // Fifty gems less two purchases leave the ten checked further down, so one purchase costs 20.
    EXPECT_EQ(Player().PlayerGem.Get(), 50 - 2 * row.price_item);
    const std::vector<int>& picked = GameManager::Instance().SelectPropIds;
    // Two purchases raise the stock twice but put the booster into the picks once.
    EXPECT_EQ(std::count(picked.begin(), picked.end(), Thermostat), 1);
    EXPECT_TRUE(GameManager::Instance().isClear);
    // The panel shows the stock now owned, not the amount of one purchase.
    EXPECT_EQ(buy->useCount->GetText(), GemPackOffer::Format(8015, std::to_string(2 * row.number)));

    // Ten gems are too few: nothing is taken and the gem packs open in its place.
    buy->btnOk->onClick.Invoke();
    EXPECT_EQ(Player().PlayerGem.Get(), 10);
    EXPECT_EQ(Player().GetPropNum(Thermostat), 2 * row.number);
    HalloweenBuyGemPanel* gems = HalloweenBuyGemPanel::Instance();
    EXPECT_TRUE(Open(gems));
    // The gem packs open at once, while the booster panel gets half a second to close behind them.
    Run(0.5f);
    EXPECT_FALSE(Open(buy));

    // Closing the gem packs brings the booster back; closing it redraws the cell as picked.
    gems->OnBuyGemCloseClick();
    Run(0.5f);
    EXPECT_FALSE(Open(gems));
    EXPECT_TRUE(Open(buy));
    // The panel closed and opened again, so its background must be back at full size.
    EXPECT_EQ(buy->trans_Background->LocalScale().x, 1);
    buy->btnClose->onClick.Invoke();
    Run(0.5f);
    EXPECT_FALSE(Open(buy));
    EXPECT_TRUE(info.PropRecommendDic.at(Thermostat)->obj_Selected->ActiveSelf());
}

TEST_F(HolidayRewardBuyTest, GemPacksShowTheirGemsAndAFirstPurchaseGivesWayToTheNormalLook) {
    Enter();
    OpenLevelInfo();
    Player().PlayerGem = 0;
    HalloweenBuyGemPanel* gems = HalloweenBuyGemPanel::Instance();
    // The panel is told who opened it, and closing depends on that: from the level info it does
    // not bring up the booster panel, as it did in the test before.
    gems->InitBuyGem(HalloweenBuyGemPanel::CallClass::HalloweenLevelInfoPanel);
    Run(0.5f);
    GemPackOffer& offer = gems->offer;
    // Offer 2 is the third gem pack: 1200 gems with an hour of unlimited lives.
    EXPECT_EQ(Offer(2).gem_Base, "2,1200;31,60");
    auto text = [gems](const char* path) { return gems->trans_Background->Find(path)->Get<engine::Text>()->GetText(); };
    EXPECT_EQ(text("GemItem2/NormalPurchase/GemCount"), "1200");
    // The first-purchase look shows the doubled amount, 2 * 1200 = 2400, next to the plain amount
    // of the normal look.
    EXPECT_EQ(text("GemItem2/FristPurchase/Price_New"), "2400");
    EXPECT_EQ(offer.loveCount->GetText(), GemPackOffer::Format(10133, "60"));
    // The purchase below is expected to be doubled, so the test stops if offer 1 does not start in
    // its first-purchase look.
    ASSERT_TRUE(offer.firstPurchase_Item1->ActiveSelf());
    EXPECT_EQ(text("GemItem1/FristPurchase/Price_Old"), "80");

    // The click handler gets the button's node, which tells it which of the two offers was
    // pressed.
    gems->OnBuyGemClick(gems->btnBuyGem1->GetNode());
    Run(3);
    EXPECT_EQ(Player().PlayerGem.Get(), 160) << "80 gems, doubled on the pack's first purchase";
    EXPECT_TRUE(offer.normalPurchase_Item1->ActiveSelf());
    EXPECT_FALSE(offer.firstPurchase_Item1->ActiveSelf());
    EXPECT_TRUE(Open(gems)) << "the packs stay open";
    gems->OnBuyGemClick(gems->btnBuyGem1->GetNode());
    Run(3);
    // The second purchase of the same pack is not doubled: 160 + 80 = 240.
    EXPECT_EQ(Player().PlayerGem.Get(), 240);

    // A failed purchase pays nothing.
    StandIn().SetNextPurchase(AndroidStandIn::PurchaseOutcome::Cancelled);
    gems->OnBuyGemClick(gems->btnBuyGem2->GetNode());
    Run(3);
    EXPECT_EQ(Player().PlayerGem.Get(), 240);

    // Opened from the level info, closing shows the hub's new gem count.
    gems->OnBuyGemCloseClick();
    Run(0.5f);
    EXPECT_FALSE(Open(gems));
    EXPECT_FALSE(Open(HalloweenBuyPropPanel::Instance()));
    // The gem count in the hub has reached the player's balance half a second after the close.
    EXPECT_EQ(HalloweenMenuUIPanel::Instance()->Num_Gem->CurNumber(), 240);
}

}  // namespace
