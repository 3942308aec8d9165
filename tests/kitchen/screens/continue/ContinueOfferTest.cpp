// The continue and booster offer and the level's gem shop: what a continue does to the level, when a video is
// offered, the confirm's debounce, and which gem packs are sold and how a store reply is taken.
#include "tests/kitchen/driver/DriverFixture.h"

#include "engine/scene/Node.h"
#include "foundation/tables/EconomyRecords.h"
#include "foundation/tables/InAppPurchase.h"
#include "foundation/widgets/GemPackOffer.h"
#include "kitchen/ContinueOffer.h"
#include "level_screens/BuyPropPanel.h"
#include "platform_bridge/NimSDK.h"

#include <gtest/gtest.h>

using namespace ladle;

namespace {

/// A level that writes down what a continue asks of it.
struct FakeLevel final : ContinueLevel {
    bool reached = false;
    int clock = 20;
    // Calls are joined in order, so one comparison checks both which were made and their sequence.
    // "mask" has no trailing space because it is expected last; a row ending in "settle " shows
    // that the mask was not touched.
    std::string calls;
    bool TargetReached() const override { return reached; }
    int ClockNumber() const override { return clock; }
    void RefillPatience() override { calls += "patience "; }
    void ResetBurntFood() override { calls += "burnt "; }
    void Resume() override { calls += "resume "; }
    void CheckGameWin() override { calls += "settle "; }
    void AddTime(float s) override { calls += fmt::format("time{} ", s); }
    void AddCustomers(int n) override { calls += fmt::format("customers{} ", n); }
    void HideMask() override { calls += "mask"; }
};

class ContinueOfferTest : public drivertest::DriverTest {};

TEST_F(ContinueOfferTest, EachItemActsOnTheLevelAndOnlyAPaidOneIsSpent) {
    struct Case {
        int failure, item;
        bool isAd, reached;
        int clock;
        const char* calls;
        // Rows that leave this out run as an ordinary offer during the level.
        bool atQuit = false;
    };
    // A video gives less than the item: 15 s instead of 30, or 1 customer instead of 3. For item
    // 23 the failure decides the work: 13 resets burnt food and refills patience, 15 refills
    // patience, 14 just resumes.
    const Case cases[] = {
        {11, 21, false, false, 0, "time30 mask"},
        {11, 21, true, false, 0, "time15 mask"},
        {12, 22, false, false, 0, "customers3 mask"},
        {12, 22, true, false, 0, "customers1 mask"},
        {13, 23, false, false, 20, "burnt patience resume mask"},
        {15, 23, false, false, 20, "patience resume mask"},
        {14, 23, true, false, 20, "resume mask"},
        // Missed with the clock at 0: play is unpaused and the level is checked again after the pop-down.
        {13, 23, false, false, 0, "burnt patience resume mask"},
        // Reached with the clock at 0: settled at once.
        {13, 23, false, true, 0, "settle "},
        {11, 12, false, false, 0, "mask"},
        // Taken on the way out of a cancelled offer: a second chance plays on even with the target reached.
        {13, 23, false, true, 0, "burnt patience resume mask", true},
        {14, 23, false, true, 0, "resume mask", true},
        {12, 22, false, false, 0, "customers3 mask", true},
        {11, 21, false, false, 0, "time30 mask", true},
    };
    PlayerInfo& player = PlayerInfo::Instance();
    for (const Case& c : cases) {
        // SetPropNum adds its argument to the count, so this brings the item to 3 whatever earlier
        // rows left: from 2 it adds 1.
        player.SetPropNum(c.item, 3 - player.GetPropNum(c.item));
        const int before = player.GetPropNum(c.item);
        FakeLevel level;
        level.reached = c.reached;
        level.clock = c.clock;
        ContinueOffer::Apply(level, c.failure, c.item, c.isAd, c.atQuit);
        EXPECT_EQ(level.calls, c.calls) << c.failure << " " << c.item << " ad " << c.isAd;
        // Item 12 is below 21 and stays at its count here even without a video. The row that
        // settles the level at once still pays for its item.
        const bool spent = !c.isAd && c.item >= 21;
        EXPECT_EQ(player.GetPropNum(c.item), before - (spent ? 1 : 0)) << c.failure << " " << c.item;
    }
}

TEST_F(ContinueOfferTest, AVideoIsOfferedOnlyPastTheFirstTimeUpWithItsSwitchUnusedAndUnderItsLimit) {
    StartLevel(drivertest::CoinsInThreeSeconds);
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetFinishOrde(1, 2, 1);  // the video rows' condition
    NimSDK& sdk = NimSDK::Instance();
    for (const char* key : {"Ad_Reward_FreeTime", "Ad_Reward_FreeGuest", "Ad_Reward_FreeChance"})
        sdk.remoteConfigValueDic[key] = "true";
    BuyPropPanel& offer = *BuyPropPanel::Instance();
    ShopManager& shop = *ShopManager::Instance();
    // Opens the offer anew on every call, and that has effects of its own: two identical calls for
    // failure 11 below give different answers, so the order of the checks matters.
    auto offered = [&](int failure) {
        offer.InitBuyProp(failure, ReferenceType::GameLose);
        return offer.trans_Two_Options->ActiveSelf() && offer.CurOkType == BuyPropPanel::Video;
    };

    EXPECT_FALSE(offered(11)) << "the first time-up on the installation";
    EXPECT_TRUE(offered(11)) << "the second";
    EXPECT_TRUE(offered(13));
    // Turns off one switch of three, and the next check asks about the failure that belongs to it.
    sdk.remoteConfigValueDic["Ad_Reward_FreeGuest"] = "false";
    EXPECT_FALSE(offered(12)) << "switch off";
    shop.IsUsedAdChanse = true;
    EXPECT_FALSE(offered(11)) << "the level's video is spent";
    shop.IsUsedAdChanse = false;
    // Uses up row 26 one count at a time until its num_max is reached.
    for (int i = 0; i < GameData::Instance().GetAdDataBy(26)->num_max; ++i)
        player.SetShopFailureProcess(26);
    EXPECT_FALSE(offered(11)) << "row 26 at its limit";
    // The limit belongs to the row, so a different failure can still offer its video.
    EXPECT_TRUE(offered(15));
    offer.GetNode().SetActive(false);
}

TEST_F(ContinueOfferTest, TheVideoChanceIsTheFirstPercentUntilTakenThenTheOrdinaryRoundedUp) {
    AdData row;
    row.percentage_first = "30";
    row.percentage_ordinary = "12.5";
    EXPECT_EQ(BuyPropPanel::VideoPercent(row, 0), 30);
    // 12.5 is rounded up to 13 once the count is no longer 0.
    EXPECT_EQ(BuyPropPanel::VideoPercent(row, 1), 13);
    row.percentage_ordinary = "often";
    // Text that is not a number gives 0 and not an error.
    EXPECT_EQ(BuyPropPanel::VideoPercent(row, 4), 0);
}

TEST_F(ContinueOfferTest, TwoConfirmsWithinADebounceSpendOneItem) {
    StartLevel(drivertest::TwoDishesByCount);
    PlayerInfo& player = PlayerInfo::Instance();
    // Adds the difference, so the test starts with exactly 2.
    player.SetPropNum(22, 2 - player.GetPropNum(22));
    BuyPropPanel& offer = *BuyPropPanel::Instance();
    offer.InitBuyProp(12, ReferenceType::GameLose);
    offer.OnOkClick();
    Steps(0.1f);
    offer.OnOkClick();
    // 2 - 1 = 1; if the second confirm had counted, none would be left.
    EXPECT_EQ(player.GetPropNum(22), 1);
}

TEST_F(ContinueOfferTest, ClosingALoseOfferLeavesTheLevelStoppedUnderTheMask) {
    StartLevel(drivertest::CoinsInThreeSeconds);
    ShopManager& shop = *ShopManager::Instance();
    // The level is stopped by hand, so that closing the offer can be seen to leave it stopped.
    shop.GamePauseRestart(true);
    BuyPropPanel& offer = *BuyPropPanel::Instance();
    offer.InitBuyProp(11, ReferenceType::GameLose);
    offer.OnCloseClick();
    // Gives the panel time to finish closing before its node is checked.
    Steps(0.5f);
    EXPECT_FALSE(offer.GetNode().ActiveSelf());
    EXPECT_TRUE(shop.GamePause);
    EXPECT_TRUE(Hud().gameMask->GetNode().ActiveSelf());
}

/// A full product row: a gem pack unless `type` says otherwise.
std::string ProductRow(int voucher, int type, const std::string& goods) {
    // The doubled braces are literal JSON braces for fmt. The voucher is also used in both store
    // ids, so voucher 23 is sold as "gems.23" on Android.
    return fmt::format(
        R"({{"voucher": {0}, "UiType": 4, "type": {1}, "name_Note": "", "info_id": 39030, "info_note": "",)"
        R"( "gem_Base": "{2}", "purchaseType": 1, "rmb_Cost": "6", "dollar_Cost": "0.99", "dollar_Cost1": "0.99",)"
        R"( "rmb_Cost1": "6", "diamonds_Cost": 0, "Anroid_Product_Id": "gems.{0}", "IOS_Product_Id": "ios.gems.{0}",)"
        R"( "product_Description": "", "ribbon_pic": "-1", "name_pic": "-1", "Decorative_pic1": "-1",)"
        R"( "Decorative_pic2": "-1", "logo_pic": "-1", "facebookToken_Android": "-1", "facebookToken_Ios": "-1"}})",
        voucher, type, goods);
}

class GemPackOfferTest : public servicetest::ServiceTest {
protected:
    GemPackOfferTest() {
        // Rows of types 0 and 1 are mixed in and must be passed over. The three of type 2 are 23,
        // 24 and 25, of which the first and third are sold.
        Write("InAppPurchase", "[" + ProductRow(1, 0, "1,500") + ",\n" + ProductRow(23, 2, "2,100") + ",\n" +
                                   ProductRow(9, 1, "2,5") + ",\n" + ProductRow(24, 2, "2,300") + ",\n" +
                                   ProductRow(25, 2, "2,500;31,30;31,60") + "]");
        // The table has to be written before this call, which loads it.
        Tables();
        PlayerInfo::Instance().Init();
        SetUpGame(app_, {});
        shop_ = app_.Builder().Instantiate("GemShop");
        offer_.Bind(*shop_);
    }
    bool FirstLook(const char* item) { return shop_->Find(std::string(item) + "/FristPurchase")->ActiveSelf(); }

    // Declared before the offer bound to it, so it is destroyed after that offer.
    std::unique_ptr<engine::Node> shop_;
    GemPackOffer offer_;
};

TEST_F(GemPackOfferTest, TheFirstAndThirdPacksAreSoldAndOnlyTheirOwnPaidReplyGrantsThem) {
    offer_.Fill();
    ASSERT_NE(offer_.appPurchase1, nullptr);
    ASSERT_NE(offer_.appPurchase2, nullptr);
    EXPECT_EQ(offer_.appPurchase1->voucher, 23);
    EXPECT_EQ(offer_.appPurchase2->voucher, 25);
    EXPECT_TRUE(FirstLook("GemItem1"));
    // The first purchase doubles the 500 gems of voucher 25.
    EXPECT_EQ(shop_->Find("GemItem2/FristPurchase/Price_New")->Get<engine::Text>()->GetText(), "1000");
    // The row lists 30 and 60 for the same goods number, and the label shows 60.
    EXPECT_EQ(shop_->Find("GemItem2/PlusLove/Text")->Get<engine::Text>()->GetText(), "+60 min of unlimited lives");

    offer_.Pick(*shop_->Find("GemItem2/btnBuyGem"));
    EXPECT_EQ(offer_.mInAppPurechase, offer_.appPurchase2);
    offer_.Pick(*shop_->Find("GemItem1/btnBuyGem"));
    EXPECT_EQ(offer_.mInAppPurechase, offer_.appPurchase1);
    PlayerInfo& player = PlayerInfo::Instance();
    // Voucher 23 was picked last. Each reply is wrong in one respect: the other pack's id, a
    // result other than 0, or a kind other than "inapp". None may grant gems or use up the pending
    // purchase's doubling.
    for (auto [result, kind, sku] :
         {std::tuple{0, "inapp", "gems.25"}, std::tuple{1, "inapp", "gems.23"}, std::tuple{0, "subs", "gems.23"}}) {
        EXPECT_EQ(offer_.Complete(result, kind, sku), std::nullopt) << sku;
        EXPECT_EQ(player.PlayerGem.Get(), 0);
    }
    // 100 gems doubled for the first purchase; the return value is the amount granted.
    EXPECT_EQ(offer_.Complete(0, "inapp", "gems.23"), 200);
    EXPECT_EQ(player.PlayerGem.Get(), 200);
    EXPECT_FALSE(FirstLook("GemItem1"));
    EXPECT_EQ(offer_.Complete(0, "inapp", "gems.23"), 100) << "the doubling is used up";
    // Filling again must not bring the doubling back for the bought pack, while the other pack
    // keeps its own.
    offer_.Fill();
    EXPECT_FALSE(FirstLook("GemItem1"));
    EXPECT_TRUE(FirstLook("GemItem2"));
}

}  // namespace
