// The Halloween packs on the shipped tables: the four-hour slots of the device clock and pack 1's countdown, the
// choice of pack 1, a pack's cards, buying through the Android stand-in (also while pack 1 turns under an open
// purchase), and packs the bridge delivers later.
#include "engine/core/CivilTime.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/NetWorkTime.h"
#include "foundation/tables/EventRecords.h"
#include "foundation/tables/InAppPurchase.h"
#include "holiday/HalloweenPackageItem.h"
#include "holiday/HalloweenPackagePanel.h"
#include "tests/app/HolidayFixture.h"

#include <algorithm>

using namespace ladle;
using namespace holidaytest;

namespace {

const std::vector<int> Rotating{61, 62, 63};

class HolidayPacksTest : public holidaytest::HolidayTest {
protected:
    void Enter() {
        LoadHoliday([&] { GameManager::Instance().SetLanguageType(LanguageType::English); });
        panel = HalloweenPackagePanel::Instance();
        ASSERT_NE(panel, nullptr);
    }
    void SetDeviceClock(engine::CivilTime t) { app_->ShiftDeviceClock(t - app_->DeviceNow()); }
    /// The game goes away for `seconds` (as into the store's purchase screen) and comes back.
    void Away(double seconds) {
        app_->SetPaused(true);
        app_->ShiftDeviceClock(seconds);
        app_->SetPaused(false);
    }
    HalloweenPackageItem& Item(int type) { return *panel->halloweenPackageItems[static_cast<std::size_t>(type - 1)]; }
    int Shown(int type) {
        const InAppPurchase* row = Item(type).cur_InAppPurchases();
        return row ? row->voucher : 0;
    }
    void SetBought(std::initializer_list<int> vouchers) {
        for (int v : vouchers)
            Player().SetHolidayBuyPackageIdDic(HolidayId, v);
    }
    int Gems() { return Player().PlayerGem; }
    std::string Bought() { return Player().GetHolidayBuyPackageIds(HolidayId); }
    int PurchaseCalls() {
        const auto& calls = StandIn().Calls();
        return static_cast<int>(
            std::count_if(calls.begin(), calls.end(), [](const auto& c) { return c.method == "PurchaseItem"; }));
    }
    bool BoxShown() { return panel->trans_BuyPruchaseComplete->Parent()->ActiveSelf(); }
    std::string BoxText() { return panel->txt_CompleteInfo->GetText(); }
    std::string CellText(int type, const std::string& path) {
        return Item(type).GetNode().Find(path)->Get<engine::Text>()->GetText();
    }

    HalloweenPackagePanel* panel = nullptr;
};

TEST_F(HolidayPacksTest, SlotsEndEveryFourHoursAndTheCountdownRunsToTheEnd) {
    struct Case {
        int hour, min, sec;
        int level, left;
    };
    for (const Case& c : {Case{0, 0, 0, 4, 14400}, Case{3, 59, 59, 4, 1}, Case{4, 0, 0, 8, 14400},
                          Case{11, 30, 0, 12, 1800}, Case{16, 0, 1, 20, 14399}, Case{23, 59, 59, 24, 1}}) {
        const engine::CivilTime t = engine::CivilTime::FromFields(2027, 10, 20, c.hour, c.min, c.sec);
        EXPECT_EQ(HalloweenPackagePanel::GetCurHourLevel(t), c.level) << t.FormatIso();
        EXPECT_EQ(HalloweenPackagePanel::GetOffectTime(t, 99), c.left) << t.FormatIso();
    }
}

TEST_F(HolidayPacksTest, Pack1StaysForItsSlotAndTurnsInTheNextSlotOrOnAnotherDay) {
    Enter();
    panel->Show();
    const int first = Shown(1);
    EXPECT_NE(std::find(Rotating.begin(), Rotating.end(), first), Rotating.end());
    EXPECT_EQ(Shown(2), 64);
    EXPECT_EQ(Shown(3), 65);
    EXPECT_TRUE(Item(1).ShowTimeBack());
    // 10:00 is two hours before the slot's end.
    EXPECT_EQ(CellText(1, "TimeBackBg/txt_TimeBack"), "New pack in 2h 0m");

    SetDeviceClock(InTheHoliday.AddSeconds(3600));  // 11:00, the same slot
    panel->Show();
    EXPECT_EQ(Shown(1), first);
    EXPECT_EQ(CellText(1, "TimeBackBg/txt_TimeBack"), "New pack in 1h 0m");

    SetDeviceClock(InTheHoliday.AddSeconds(3 * 3600));  // 13:00, the next slot
    panel->Show();
    const int second = Shown(1);
    EXPECT_NE(second, first);

    SetDeviceClock(InTheHoliday.AddDays(1).AddSeconds(3 * 3600));  // the same slot a day later
    panel->Show();
    EXPECT_NE(Shown(1), second);
    EXPECT_EQ(Player().HoliDayBuyPackage1CurShowId, Shown(1));
}

TEST_F(HolidayPacksTest, Pack1ChoosesAmongTheUnboughtCandidates) {
    struct Case {
        std::initializer_list<int> bought;
        int shownBefore;
        std::initializer_list<int> allowed;
        bool countdown, markedBought;
    };
    for (const Case& c : {Case{{61}, 62, {63}, true, false}, Case{{61, 62}, 62, {63}, false, false},
                          Case{{61, 62, 63}, 62, {62}, false, true},
                          // everything bought before pack 1 showed any of them: the first, bought
                          Case{{61, 62, 63}, 0, {61}, false, true}}) {
        Enter();
        SetBought(c.bought);
        Player().HoliDayBuyPackage1CurShowId = c.shownBefore;
        Player().HolidayBuyTimeHourLevel = -1;  // a new slot
        panel->Show();
        const std::vector<int> allowed = c.allowed;
        EXPECT_NE(std::find(allowed.begin(), allowed.end(), Shown(1)), allowed.end()) << Shown(1);
        EXPECT_EQ(Item(1).ShowTimeBack(), c.countdown) << Shown(1);
        EXPECT_EQ(Item(1).HadBuy(), c.markedBought) << Shown(1);
        Kill();
    }
}

TEST_F(HolidayPacksTest, ACardShowsItsTreatsPricesAndFlagOrSaysItsRewardsDoNotFit) {
    Enter();
    panel->Show();
    // Pack 3: 25 pieces of chef 200, then 400 gems, 100 tickets, 300 points and three more in table order.
    EXPECT_EQ(CellText(3, "ChefIcon/txt_Num"), "25");
    EXPECT_EQ(Item(3).img_ChefIcon->SpriteName(), "chefs/ChefPiece_7");
    EXPECT_EQ(Item(3).items[0]->SpriteName(), "ui/Gem");
    EXPECT_EQ(CellText(3, "ItemGroup/Item1/txt_Num"), "x400");
    EXPECT_EQ(CellText(3, "ItemGroup/Item6/txt_Num"), "x120");
    EXPECT_EQ(CellText(3, "txt_OldPrice"), "$ 19.99");
    EXPECT_EQ(CellText(3, "txt_Price"), "$ 9.99");
    EXPECT_TRUE(Item(3).obj_Lab->ActiveSelf());
    EXPECT_FALSE(Item(3).HadBuy());

    // A row repeating an id sums it; one id short of the cells is a mismatch that leaves the cells alone.
    EXPECT_EQ(HalloweenPackageItem::SumRewards("2,10;1,5;2,30;;41,1"),
              (std::vector<std::pair<int, int>>{{2, 40}, {1, 5}, {41, 1}}));
    InAppPurchase odd = *panel->GetInAppPurchaseById(64);
    odd.voucher = 99;
    odd.gem_Base = "104,5;2,10;2,10;41,1;42,1;11,1;12,1";
    Item(2).SetData(&odd);
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0], "数据不匹配==> id: 99  ItemName: Package2");
    EXPECT_EQ(CellText(2, "ItemGroup/Item1/txt_Num"), "x200");
    EXPECT_EQ(CellText(2, "txt_Price"), "$ 4.99");
}

TEST_F(HolidayPacksTest, BuyingAFixedPackGrantsItOnceAndMarksItBought) {
    Enter();
    panel->Show();
    const int gems = Gems();
    const int pieces = Player().GetChefDebris(104);
    // A cancelled purchase grants nothing and leaves the pack to buy.
    StandIn().SetNextPurchase(AndroidStandIn::PurchaseOutcome::Cancelled);
    Item(2).btn_Self->onClick.Invoke();
    Frames(3);
    EXPECT_TRUE(Bought().empty());
    EXPECT_EQ(Gems(), gems);
    EXPECT_FALSE(BoxShown());
    EXPECT_FALSE(Item(2).HadBuy());

    Item(2).btn_Self->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(Bought(), "64");
    EXPECT_EQ(Gems(), gems + 200);  // not doubled on a first purchase
    EXPECT_EQ(Player().GetChefDebris(104), pieces + 20);
    EXPECT_EQ(Player().GetPropNum(HolidayManager::Halloween_Ticket), 60);
    EXPECT_EQ(Player().GetPropNum(HolidayManager::Halloween_Integral), 150);
    EXPECT_TRUE(Pending().empty());
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), GameData::Instance().GetLanguage(51013));
    EXPECT_TRUE(Item(2).HadBuy());
    EXPECT_FALSE(Item(2).obj_Lab->ActiveSelf());
    EXPECT_FALSE(Item(2).txt_PriceNow->GetNode().ActiveSelf());

    // A bought pack only says so.
    const int calls = PurchaseCalls();
    Item(2).btn_Self->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(PurchaseCalls(), calls);
    EXPECT_EQ(Gems(), gems + 200);
}

TEST_F(HolidayPacksTest, BuyingPack1PutsAnotherCandidateInItsPlace) {
    Enter();
    panel->Show();
    const int bought = Shown(1);
    Item(1).btn_Self->onClick.Invoke();
    Frames(3);
    EXPECT_EQ(Bought(), std::to_string(bought));
    EXPECT_NE(Shown(1), bought);
    EXPECT_FALSE(Item(1).HadBuy());
    EXPECT_TRUE(Item(1).ShowTimeBack());
}

TEST_F(HolidayPacksTest, APurchaseAnsweredAfterPack1TurnedGrantsThePackItWasFor) {
    Enter();
    panel->Show();
    const int asked = Shown(1);
    const InAppPurchase& row = *panel->GetInAppPurchaseById(asked);
    const int gems = Gems();
    StandIn().SetNextPurchase(AndroidStandIn::PurchaseOutcome::Late);
    Item(1).btn_Self->onClick.Invoke();
    Frames(2);
    // The store's screen stays up past the slot's end (10:00 to 14:00): pack 1 turns as the game comes back.
    Away(4 * 3600);
    Frames(3);
    EXPECT_NE(Shown(1), asked);
    EXPECT_TRUE(Bought().empty());
    Run(AndroidStandIn::LateReplySeconds + 0.5f);
    EXPECT_EQ(Bought(), std::to_string(asked));
    EXPECT_EQ(Gems(), gems + 60);
    EXPECT_EQ(BoxText(), GameData::Instance().GetLanguage(row.info_id));
    EXPECT_TRUE(Pending().empty());
    EXPECT_NE(Shown(1), asked);
    // The countdown followed the clock: 14:00 is two hours before the end of the new slot.
    EXPECT_EQ(panel->TimerBackTimer / 3600, 1);
}

TEST_F(HolidayPacksTest, AMissingOrderIsShownAtOnceWhenOpenAndAtTheNextOpeningOtherwise) {
    Enter();
    panel->Show();
    const int first = Shown(1);
    const std::string firstSku = panel->GetInAppPurchaseById(first)->product_Id();
    panel->btn_Close->onClick.Invoke();
    Run(0.5f);
    ASSERT_FALSE(panel->IsOpen());

    // Delivered while the panel is closed: noted for the next opening, which turns pack 1 within its slot.
    Player().AddPurchase(firstSku, PURCHASETYPE::PURCHASETYPE_INAPP);
    Sdk().OnMissingOrder(firstSku);
    EXPECT_EQ(HolidayManager::Instance().MissOrderPackageId, first);
    EXPECT_EQ(Bought(), std::to_string(first));
    panel->Show();
    EXPECT_EQ(HolidayManager::Instance().MissOrderPackageId, 0);
    EXPECT_NE(Shown(1), first);
    EXPECT_FALSE(BoxShown());

    // Delivered while it is open: the box and the bought stamp at once.
    const std::string sku = panel->GetInAppPurchaseById(65)->product_Id();
    const int gems = Gems();
    Player().AddPurchase(sku, PURCHASETYPE::PURCHASETYPE_INAPP);
    Sdk().OnMissingOrder(sku);
    EXPECT_EQ(HolidayManager::Instance().MissOrderPackageId, 0);
    EXPECT_TRUE(BoxShown());
    EXPECT_EQ(BoxText(), GameData::Instance().GetLanguage(51014));
    EXPECT_TRUE(Item(3).HadBuy());
    EXPECT_GE(Gems(), gems + 400);
}

}  // namespace
