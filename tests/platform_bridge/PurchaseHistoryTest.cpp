// Purchase histories on Android, through the local stand-in: each ends with exactly the goods that were paid for,
// granted once, and nothing left pending.
#include "tests/platform_bridge/BridgeFixture.h"

#include <functional>

namespace bridgetest {
namespace {

using Outcome = ladle::AndroidStandIn::PurchaseOutcome;

constexpr const char* Package = "ladle.package1";  // 5000 coins, 100 gems, 2 thermostats; no first-purchase bonus
constexpr const char* GemPack = "ladle.gems2";     // 500 gems, doubled on its first purchase
// One second past the first query, so a Run of this length after Start or a purchase reaches it. A
// kill starts the wait afresh, so a row that restarts the game has to run this long again.
constexpr float QuerySeconds = 41;                 // the first history query comes 40 s after start

// One row of the table below. The coins and gems are differences over the whole play, a kill and
// restart included, while the callback count and the dollars are compared as they stand at the
// end.
struct History {
    // Doubles as the last part of the test's name, so GoogleTest needs it unique, not empty and
    // made of letters, digits or underscores.
    const char* name;
    // Runs after the game has started and two frames have passed. It is no member of the fixture
    // and reaches it through the reference, so whatever a row uses there must be public.
    std::function<void(BridgeTest&)> play;
    int coins;          // granted
    int gems;           // granted
    // Zero beside granted goods means that they arrived without the buyer's callback, as after a
    // lost reply or once the panel is gone.
    int callbackCalls;  // of the buyer
    float dollars;      // the dollar total afterwards
    // GoogleTest finds this by argument-dependent lookup and prints the row's name in its messages
    // instead of the bytes of the struct.
    friend void PrintTo(const History& h, std::ostream* out) { *out << h.name; }
};

class PurchaseHistory : public BridgeTest, public ::testing::WithParamInterface<History> {};

TEST_P(PurchaseHistory, EndsWithExactlyTheGoodsPaidFor) {
    Start(ladle::PlatformChoice::Android);
    Frames(2);
    // Taken before the play, so that whatever the player starts with drops out of the differences
    // below.
    const int coins = Player().PlayerGold;
    const int gems = Player().PlayerGem;
    GetParam().play(*this);
    EXPECT_EQ(Player().PlayerGold - coins, GetParam().coins);
    EXPECT_EQ(Player().PlayerGem - gems, GetParam().gems);
    EXPECT_EQ(callbackCalls, GetParam().callbackCalls);
    // The whole total and not a difference: two purchases at 4.99 have to read 9.98, and a
    // cancelled one leaves 0.
    EXPECT_FLOAT_EQ(Player().PurchaseHistory, GetParam().dollars);
    EXPECT_TRUE(Pending().empty());
}

INSTANTIATE_TEST_SUITE_P(Android, PurchaseHistory,
                         ::testing::Values(History{"Paid",
                                                   [](BridgeTest& t) {
                                                       t.Buy(Package);
                                                       t.Frames(3);
                                                   },
                                                   5000, 100, 1, 4.99f},
                                           History{"Cancelled",
                                                   [](BridgeTest& t) {
                                                       t.StandIn().SetNextPurchase(Outcome::Cancelled);
                                                       t.Buy(Package);
                                                       t.Frames(3);
                                                   },
                                                   0, 0, 0, 0},
                                           History{"AnsweredLateWhileTheBuyerWaits",
                                                   [](BridgeTest& t) {
                                                       // The outcome has to be set before the purchase it
                                                       // is meant for, and it holds for that one purchase
                                                       // only.
                                                       t.StandIn().SetNextPurchase(Outcome::Late);
                                                       t.Buy(Package);
                                                       t.Run(1);
                                                       // One second in, the payment is known but the reply
                                                       // is not, so the order is on record and nothing has
                                                       // been granted.
                                                       EXPECT_EQ(t.Pending(), std::vector<std::string>{Package});
                                                       // With the second already played this passes the
                                                       // reply but stays well short of the history query,
                                                       // so the goods can only come from the reply, and the
                                                       // buyer is called once.
                                                       t.Run(ladle::AndroidStandIn::LateReplySeconds);
                                                   },
                                                   5000, 100, 1, 4.99f},
                                           History{"ReplyLost",
                                                   [](BridgeTest& t) {
                                                       t.StandIn().SetNextPurchase(Outcome::Lost);
                                                       t.Buy(Package);
                                                       // No reply ever comes, so the query has to find the
                                                       // order: full goods, no callback.
                                                       t.Run(QuerySeconds);
                                                   },
                                                   5000, 100, 0, 4.99f},
                                           History{"ReplyRepeated",
                                                   [](BridgeTest& t) {
                                                       t.Buy(Package);
                                                       t.Frames(3);
                                                       // The same reply again, as result, type and product.
                                                       // The first one has completed the order, so this one
                                                       // must leave 5000 coins, 100 gems and one call as
                                                       // they are.
                                                       t.Sdk().ReceiveMessage("OnPurchaseItemComplete",
                                                                              std::string("0,inapp,") + Package);
                                                       t.Frames(3);
                                                   },
                                                   5000, 100, 1, 4.99f},
                                           History{"KilledBetweenPaymentAndDelivery",
                                                   [](BridgeTest& t) {
                                                       t.StandIn().SetNextPurchase(Outcome::Lost);
                                                       t.Buy(Package);
                                                       t.Frames(3);
                                                       // The balance after the payment but before delivery.
                                                       // Comparing it after the restart shows that starting
                                                       // alone grants nothing and that the goods wait for
                                                       // the query.
                                                       const int coins = t.Player().PlayerGold;
                                                       t.Kill();
                                                       t.Start(ladle::PlatformChoice::Android);
                                                       EXPECT_EQ(t.Pending(), std::vector<std::string>{Package});
                                                       EXPECT_EQ(t.Player().PlayerGold, coins);
                                                       t.Run(QuerySeconds);
                                                   },
                                                   5000, 100, 0, 4.99f},
                                           History{"KilledWhileAPaymentReportWaitsBehindALateReply",
                                                   [](BridgeTest& t) {
                                                       t.StandIn().SetNextPurchase(Outcome::Late);
                                                       t.Buy(Package);
                                                       t.Frames(3);
                                                       t.Buy(GemPack);  // its payment report waits behind that reply
                                                       t.Frames(3);
                                                       t.Kill();
                                                       t.Start(ladle::PlatformChoice::Android);
                                                       // Only the first order was recorded before the kill.
                                                       // The gem pack's payment report was still waiting,
                                                       // so the game has no trace of that order and must
                                                       // learn of it from the store.
                                                       EXPECT_EQ(t.Pending(), std::vector<std::string>{Package});
                                                       t.Run(QuerySeconds);
                                                       EXPECT_TRUE(t.StandIn().Unconsumed().empty());
                                                       // The next run asks again and finds nothing left to grant.
                                                       t.Kill();
                                                       t.Start(ladle::PlatformChoice::Android);
                                                       t.Run(QuerySeconds);
                                                       // Proves that this run did ask the store. Without
                                                       // it, unchanged totals could simply mean that no
                                                       // query was made.
                                                       EXPECT_TRUE(t.StandIn().WasCalled("QueryHistoryInApp"));
                                                   },
                                                   5000, 100 + 1000, 0, 4.99f + 4.99f},
                                           History{"TwoAtOnce",
                                                   [](BridgeTest& t) {
                                                       // Both orders start with no frame between them. One
                                                       // callback is expected for the two, yet both must be
                                                       // granted: 100 gems from the package and 500 doubled
                                                       // from the pack make 1100.
                                                       t.Buy(Package);
                                                       t.Buy(GemPack);
                                                       t.Frames(3);
                                                   },
                                                   5000, 100 + 1000, 1, 4.99f + 4.99f},
                                           History{"PanelGone",
                                                   [](BridgeTest& t) {
                                                       engine::Node& panel =
                                                           t.app_->Scenes().Current().CreateRoot("StorePanel");
                                                       t.StandIn().SetNextPurchase(Outcome::Late);
                                                       // Ties the purchase to the panel. Once the panel is
                                                       // destroyed, the late reply must still grant the
                                                       // goods but call nobody.
                                                       t.Buy(Package, &panel);
                                                       t.Run(1);
                                                       panel.Destroy();
                                                       t.Run(ladle::AndroidStandIn::LateReplySeconds);
                                                   },
                                                   5000, 100, 0, 4.99f}),
                         [](const ::testing::TestParamInfo<History>& info) { return std::string(info.param.name); });

TEST_F(BridgeTest, AFailedReplyKeepsAPaidOrderPendingUntilTheStoreReportsIt) {
    Start(ladle::PlatformChoice::Android);
    StandIn().SetNextPurchase(Outcome::Lost);
    Buy(Package);
    Frames(3);
    // The purchase itself gets no reply, so this failure is the only one the game hears. A result
    // other than 0 must not clear an order that was paid for.
    Sdk().ReceiveMessage("OnPurchaseItemComplete", std::string("7,inapp,") + Package);
    EXPECT_EQ(Pending(), std::vector<std::string>{Package});
    EXPECT_EQ(callbackCalls, 1);  // the buyer hears of the failure and grants nothing
    // Taken after the failed reply, so the 5000 coins checked below can only come from the query.
    const int coins = Player().PlayerGold;
    Run(QuerySeconds);
    EXPECT_EQ(Player().PlayerGold - coins, 5000);
    EXPECT_TRUE(Pending().empty());
}

TEST_F(BridgeTest, AReplyThatNoPaymentPrecededChangesNothingOnADevice) {
    Start(ladle::PlatformChoice::Android);
    Frames(2);
    Buy("ladle.beginner");
    // Sent without running a frame after the purchase, so it arrives ahead of any payment report
    // and finds no order to complete.
    Sdk().ReceiveMessage("OnPurchaseItemComplete", "0,inapp,ladle.beginner");
    EXPECT_EQ(callbackCalls, 0);
    EXPECT_EQ(Player().NoviceState, -1);  // the pack's offer is still open
    EXPECT_FLOAT_EQ(Player().PurchaseHistory, 0);
}

TEST_F(BridgeTest, AMissingPiggyOrderWaitsForAPiggyRecordAndPaysWhatWasSaved) {
    Start(ladle::PlatformChoice::Android);
    ladle::GameManager& game = ladle::GameManager::Instance();
    ladle::PiggyBankData record;
    record.ceiling_max = 300;
    const ladle::PiggyBankData* piggy = &record;
    // Saves 350 against a ceiling of 300. The payout must stop at 300, and the bank must still end
    // at 0, so the 50 above the ceiling are not kept.
    Player().SetNumberPiggyHas(Player().FinishedId, piggy->ceiling_max + 50);
    StandIn().SetNextPurchase(Outcome::Lost);
    Buy("ladle.piggy");
    Frames(3);
    // With no record the query can not tell what the order is worth, so it has to leave the order
    // pending rather than grant nothing and close it.
    game.currPiggyBank = nullptr;
    Run(QuerySeconds);
    EXPECT_EQ(Pending(), std::vector<std::string>{"ladle.piggy"});
    game.currPiggyBank = piggy;
    const int gems = Player().PlayerGem;
    Run(91);
    // The manager outlives this test, so its pointer to the local record is cleared before the
    // record goes. The checks are EXPECT and not ASSERT, so a failed one does not skip this line.
    game.currPiggyBank = nullptr;  // the record is the test's
    EXPECT_TRUE(Pending().empty());
    EXPECT_EQ(Player().PlayerGem - gems, piggy->ceiling_max);
    EXPECT_EQ(Player().GetNumberPiggyHas(Player().FinishedId), 0);
}

TEST_F(BridgeTest, OnTheDesktopAPurchaseCompletesInsideTheCall) {
    Start(ladle::PlatformChoice::None);
    const int coins = Player().PlayerGold;
    Buy(Package);
    // No frame is run after the purchase: the callback, the result and the goods must all be there
    // when the call returns.
    EXPECT_EQ(callbackCalls, 1);
    EXPECT_EQ(Sdk().result, 0);
    EXPECT_EQ(Sdk().type, "inapp");
    EXPECT_EQ(Player().PlayerGold - coins, 5000);
    EXPECT_TRUE(Player().IsFirstPurch);
}

}  // namespace
}  // namespace bridgetest
