// What the platform layer says back: malformed messages change nothing, videos and the remote configuration,
// gift codes, the iOS reply routing, and which analytics reach GA.
#include "foundation/services/EncryptHelper.h"
#include "foundation/services/TipsSystem.h"
#include "menu/MenuUIManager.h"
#include "store/GiftCodeTips.h"

#include <fstream>
#include "engine/ui/Button.h"
#include "platform_bridge/VersionTips.h"
#include "platform_bridge/VersionTipsSystem.h"
#include "platform_bridge/VexHost.h"
#include "tests/platform_bridge/BridgeFixture.h"

namespace bridgetest {
namespace {

/// Everything a message could change.
struct Snapshot {
    std::map<std::string, std::string> config;
    std::vector<std::string> pending, codes;
    int gems, coins, videos;
    float dollars;
    bool firstPurchase, videoFinished;
    // Every member is compared, the float for exact equality. That is sound here because both
    // snapshots read the same stored value, so an untouched amount is bit for bit the same.
    bool operator==(const Snapshot&) const = default;
    // googletest calls this when a comparison fails. Containers print only their sizes, so a
    // changed value under an existing key fails with the same counts on both sides.
    friend void PrintTo(const Snapshot& s, std::ostream* out) {
        *out << "config " << s.config.size() << ", pending " << s.pending.size() << ", codes " << s.codes.size()
             << ", gems " << s.gems << ", coins " << s.coins << ", videos " << s.videos << ", dollars " << s.dollars
             << ", first purchase " << s.firstPurchase << ", video finished " << s.videoFinished;
    }
};

class Messages : public BridgeTest {
protected:
    // The values fill Snapshot by position, so their order must follow its declaration. Gems,
    // coins and videos are all int, and swapping two of them would still compile.
    Snapshot Take() {
        return {Sdk().remoteConfigValueDic,
                Pending(),
                Codes(),
                Player().PlayerGem,
                Player().PlayerGold,
                Player().DaliyWacthVideoCount,
                Player().PurchaseHistory,
                Player().IsFirstPurch,
                Sdk().isVideoPlayFinish};
    }
};

TEST_F(Messages, MalformedMessagesOfEveryKindChangeNothing) {
    Start(ladle::PlatformChoice::Android);
    Frames(3);
    int calls = 0;
    // One genuine video and one genuine purchase run to their end first. The messages below then
    // meet a game that has already handled such replies and has real amounts to disturb.
    Sdk().ShowVideoAD(ladle::ADPAGE::MAIN, [&] { ++calls; });
    Frames(3);
    Buy("ladle.package1");
    Frames(3);
    // The genuine replies have raised both counters by now. Clearing them makes the zeros expected
    // at the end count only what the malformed messages do.
    calls = callbackCalls = 0;
    const Snapshot before = Take();
    // A comma-separated reader gets 100001 empty fields from this, while the configuration
    // message, which splits at &, gets one long text without a separator.
    const std::string huge(100000, ',');
    // Some entries are well formed but must still have no effect: "0,inapp,ladle.package1" repeats
    // a purchase that is already settled. The configuration row leaves out a bare "0", because
    // that is a real message which restores the defaults.
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {"OnGetFirebaseRemoteConfigValue", {"", "novalue", "&value", "01", huge}},
        {"OnVideoPlayerFinish", {"", "yes", "1", "True,", huge}},
        {"OnPurchaseSuccess", {"", "unknown.product", huge}},
        {"OnPurchaseItemComplete",
         {"", ",", ",,", "0", "0,inapp", "0,inapp,", "x,inapp,ladle.package1", "0,inapp,unknown.product",
          "0,inapp,ladle.package1", "99999999999,inapp,ladle.package1", huge}},
        {"OnQueryHistoryInAppComplete", {"", ",", "unknown.product,ladle.package1", huge}},
        {"QueryGameCodeComplete", {"", ",", "0", "0,", huge}},
        {"ActivateGameCodeComplete", {"", ",", "0", "0,", "0,,x", "3,NOSUCHCODE", huge}},
        {"GetWebTime", {"", huge}},
        {"NoSuchMethod", {"0,inapp,ladle.package1"}},
        {"", {""}},
    };
    for (const auto& [method, texts] : cases)
        for (const std::string& text : texts) {
            // Each text is compared with the same first snapshot after one frame, so an effect
            // that waits for the next frame is caught too. A change that stays makes the later
            // texts fail as well; the first failure names the culprit.
            Sdk().ReceiveMessage(method, text);
            Frames(1);
            EXPECT_EQ(Take(), before) << method << "(\"" << text.substr(0, 40) << "\")";
        }
    // These go through the iOS entry point although the game runs on Android. A valid reply is a
    // number, a comma and a body, as in "2097154,True" further down; the list breaks the number,
    // the comma or the body.
    for (const std::string& reply :
         std::vector<std::string>{"", "abc", "x,True", "2097154", ",True", "5312788,", "5312788,0,inapp", huge})
        ladle::VexHost::invokeVexCallback(reply);
    EXPECT_EQ(Take(), before);
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(callbackCalls, 0);
}

TEST_F(Messages, AVideoReplyRunsTheHeldCallbackOnceAndUnwatchedVideosCount) {
    Start(ladle::PlatformChoice::Android);
    Frames(2);
    std::vector<bool> seen;
    const int count = Player().DaliyWacthVideoCount;
    StandIn().SetNextVideoFinished(false);
    // The callback reads the flag at the moment it runs, so each entry in seen belongs to its own
    // reply. Two entries after two videos also show that neither callback ran twice.
    Sdk().ShowVideoAD(ladle::ADPAGE::MAIN, [&] { seen.push_back(Sdk().isVideoPlayFinish); });
    EXPECT_TRUE(seen.empty()) << "the reply comes between frames, not inside the call";
    Frames(2);
    Sdk().ShowVideoAD(ladle::ADPAGE::MAIN, [&] { seen.push_back(Sdk().isVideoPlayFinish); });
    Frames(2);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    // Both videos raise the daily count, including the one that was not watched to the end.
    EXPECT_EQ(Player().DaliyWacthVideoCount, count + 2);
    EXPECT_TRUE(StandIn().WasCalled("ShowVideo", {"main"}));
    EXPECT_TRUE(StandIn().WasCalled("CustomEvent", {"p6ln3y", "0"}));
}

TEST_F(Messages, ZeroReplacesEarlierPairsWithTheDefaultsAndTheLaterPairWins) {
    Start(ladle::PlatformChoice::Android);
    Frames(2);
    // The stand-in sends "0" first: every shipped ad switch is on.
    EXPECT_EQ(Sdk().TrygetConfigValue("Ad_Reward_FreeCoins"), "true");
    EXPECT_FALSE(ladle::GameManager::Instance().IsRerequestRemoteConfig);  // pairs followed the "0"
    Sdk().ReceiveMessage("OnGetFirebaseRemoteConfigValue", "Ad_Reward_FreeCoins&false");
    // Only the first two fields count: the key is set to "maybe", replacing "false", and "extra"
    // is dropped.
    Sdk().ReceiveMessage("OnGetFirebaseRemoteConfigValue", "Ad_Reward_FreeCoins&maybe&extra");
    Sdk().ReceiveMessage("OnGetFirebaseRemoteConfigValue", "Fresh&1");
    EXPECT_EQ(Sdk().TrygetConfigValue("Ad_Reward_FreeCoins"), "maybe");
    // The bare "0" discards the pairs received so far and puts the defaults back. "Fresh" has no
    // default, so it then reads as the empty text, and the request flag is set because no pair has
    // followed yet.
    Sdk().ReceiveMessage("OnGetFirebaseRemoteConfigValue", "0");
    EXPECT_EQ(Sdk().TrygetConfigValue("Ad_Reward_FreeCoins"), "true");
    EXPECT_EQ(Sdk().TrygetConfigValue("Fresh"), "");
    EXPECT_TRUE(ladle::GameManager::Instance().IsRerequestRemoteConfig);
}

TEST_F(Messages, OnTheDesktopVideosAndTheDefaultsAnswerAtOnce) {
    Start(ladle::PlatformChoice::None);
    EXPECT_EQ(Sdk().TrygetConfigValue("Ad_Reward_GiftGems"), "true");
    bool finished = false;
    // No frame runs between this call and the check, so the callback has to run inside ShowVideoAD
    // itself.
    Sdk().ShowVideoAD(ladle::ADPAGE::MAIN, [&] { finished = Sdk().isVideoPlayFinish; });
    EXPECT_TRUE(finished);
    EXPECT_TRUE(Sdk().HasVideoAD(ladle::ADPAGE::MAIN));
}

// ------------------------------------------------------------------ gift codes

class GiftCodes : public BridgeTest {
protected:
    void StartInMenu() {
        // The flag outlives Kill, so a pop-up shown in an earlier run or test would otherwise
        // still count as showing. It is cleared before the game starts.
        ladle::TipsSystem::isShowGiftCodeTip = false;  // a process-wide flag of the result pop-up
        Start(ladle::PlatformChoice::Android);
        app_->Scenes().Load("002-GameMenu");
        Frames(3);
        // Each result becomes one text: the error code, then a colon and the product id if there
        // is a product. Success reads "0:ladle.gems1" and a failure just "2".
        Sdk().OnGiftCodeResult = [this](const std::string& err, const ladle::InAppPurchase* product) {
            results.push_back(err + (product ? ":" + product->Anroid_Product_Id : ""));
        };
    }
    // Builds an accepted activation for the code CODE. The third field has to be the encrypted
    // product id, as the game decrypts it before looking up the product.
    std::string Reply(const std::string& sku) { return "0,CODE," + ladle::EncryptHelper::AesEncrypt(sku); }
    std::vector<std::string> results;
};

TEST_F(GiftCodes, ACodeFromTheSettingsGivesItsProductOnceAndIsRememberedAcrossRuns) {
    StartInMenu();
    const int gems = Player().PlayerGem;
    Sdk().QueryGameCode("LADLEGEMS");
    Frames(2);
    EXPECT_EQ(Player().PlayerGem - gems, 80);  // no first-purchase doubling for a code
    EXPECT_EQ(results, std::vector<std::string>{"0:ladle.gems1"});
    EXPECT_NE(app_->Scenes().Current().FindOfType<ladle::GiftCodeTips>(true), nullptr) << "the result pop-up shows";
    EXPECT_TRUE(Codes().empty());
    // A redeemed code is not money spent, so the purchase total stays at zero.
    EXPECT_FLOAT_EQ(Player().PurchaseHistory, 0);
    // Kill keeps only what the last frame committed, so the redemption needs these frames to reach
    // the save before the restart.
    Frames(2);
    Kill();
    StartInMenu();
    // The list belongs to the test, not to the App, so it still holds the first run's result after
    // the restart.
    results.clear();
    Sdk().QueryGameCode("LADLEGEMS");
    Sdk().QueryGameCode("NOSUCHCODE");
    Frames(2);
    // The answers come in the order asked: 6002 for the code already redeemed in the earlier run,
    // 6001 for the unknown one.
    EXPECT_EQ(results, (std::vector<std::string>{"6002", "6001"}));
}

TEST_F(GiftCodes, AnAcceptedCodeIsStoredOnceAndAnUnreadableProductShowsAnError) {
    StartInMenu();
    Sdk().QueryGameCodeComplete("0,CODE");
    Sdk().QueryGameCodeComplete("0,CODE");
    EXPECT_EQ(Codes(), std::vector<std::string>{"CODE"});
    // The code leaves the stored list even though its product cannot be read, so it is not tried
    // again.
    Sdk().ActivateGameCodeComplete("0,CODE,not-a-cipher");
    EXPECT_TRUE(Codes().empty());
    // Stores the code again so that the second failure starts from the same state. This time the
    // text decrypts properly but names no known product, and the result is the same "2".
    Sdk().QueryGameCodeComplete("0,CODE");
    Sdk().ActivateGameCodeComplete(Reply("unknown.product"));
    EXPECT_EQ(results, (std::vector<std::string>{"2", "2"}));
}

TEST_F(GiftCodes, APiggyCodePaysTheCeilingOrWaitsForARecord) {
    StartInMenu();
    ladle::GameManager& game = ladle::GameManager::Instance();
    ladle::PiggyBankData record;
    record.ceiling_max = 300;
    const ladle::PiggyBankData* piggy = &record;
    Sdk().QueryGameCodeComplete("0,CODE");
    // Without a record there is no ceiling to pay, so the activation reports "2" but keeps the
    // code. That is why the identical reply succeeds once a record is set.
    game.currPiggyBank = nullptr;
    Sdk().ActivateGameCodeComplete(Reply("ladle.piggy"));
    EXPECT_EQ(Codes(), std::vector<std::string>{"CODE"});
    game.currPiggyBank = piggy;
    const int gems = Player().PlayerGem;
    Sdk().ActivateGameCodeComplete(Reply("ladle.piggy"));
    EXPECT_EQ(Player().PlayerGem - gems, piggy->ceiling_max);  // the full ceiling, though nothing was saved
    EXPECT_EQ(results, (std::vector<std::string>{"2", "0:ladle.piggy"}));
    EXPECT_TRUE(Codes().empty());
    game.currPiggyBank = nullptr;  // the record is the test's
}

TEST_F(GiftCodes, ARedemptionOutsideTheMenuWaitsForTheNextMenuStart) {
    Start(ladle::PlatformChoice::Android);
    Frames(2);
    Sdk().QueryGameCodeComplete("0,CODE");
    Sdk().ActivateGameCodeComplete(Reply("ladle.gems1"));
    // Outside the menu the product's voucher is kept on GameManager, not its product id, so the
    // comparison goes through the product table.
    EXPECT_EQ(ladle::GameManager::Instance().ShowGameCodeTips_InAppId, Product("ladle.gems1").voucher);
}

TEST_F(GiftCodes, OnTheDesktopEveryCodeIsRefusedAfterHalfASecond) {
    Start(ladle::PlatformChoice::None);
    app_->Scenes().Load("002-GameMenu");
    Frames(2);
    std::vector<std::string> seen;
    Sdk().OnGiftCodeResult = [&](const std::string& err, const ladle::InAppPurchase*) { seen.push_back(err); };
    Sdk().QueryGameCode("ANY");
    // The two runs add up to about 0.4 and 0.6 seconds, leaving a tenth on either side of the half
    // second so that frame rounding cannot decide the result.
    Run(0.4f);
    EXPECT_TRUE(seen.empty());
    Run(0.2f);
    EXPECT_EQ(seen, std::vector<std::string>{"1"});
}

// ------------------------------------------------------------------ iOS

TEST_F(BridgeTest, OnIosAPaidReplyIsDeliveredThoughTheHostSendsNoPaymentReport) {
    Start(ladle::PlatformChoice::Ios);
    auto host = std::make_unique<RecordingHost>();
    // The reference is taken before ownership moves to the SDK, since host is null afterwards. It
    // is good only while the SDK keeps this host.
    RecordingHost& recorder = *host;
    Sdk().ConnectIosHost(std::move(host));
    const int coins = Player().PlayerGold;
    Buy("ios.ladle.package1");
    // A fatal check, because back() on an empty vector is undefined.
    ASSERT_FALSE(recorder.commands.empty());
    EXPECT_EQ(recorder.commands.back().id, ladle::VexHost::ZK_PURCHASE_PURCHASE_VERIFY);
    EXPECT_EQ(recorder.commands.back().body, R"({"productId":"ios.ladle.package1"})");
    // The reply is handled inside the call, so no frames are needed before the checks. It alone
    // completes the order; no OnPurchaseSuccess message comes before it.
    ladle::VexHost::invokeVexCallback("5312788,0,inapp,ios.ladle.package1");
    EXPECT_EQ(callbackCalls, 1);
    EXPECT_EQ(Player().PlayerGold - coins, 5000);
    EXPECT_TRUE(Pending().empty());
    // A repeat finds nothing pending.
    ladle::VexHost::invokeVexCallback("5312788,0,inapp,ios.ladle.package1");
    EXPECT_EQ(Player().PlayerGold - coins, 5000);
    bool finished = false;
    Sdk().ShowVideoAD(ladle::ADPAGE::MAIN, [&] { finished = Sdk().isVideoPlayFinish; });
    ladle::VexHost::invokeVexCallback("2097154,True");
    EXPECT_TRUE(finished);
}

TEST_F(BridgeTest, OnIosWithoutAHostEveryQueryReadsAsNo) {
    // No host is connected, so each query has to give a fallback of its own: no, -1 or the empty
    // text.
    Start(ladle::PlatformChoice::Ios);
    EXPECT_FALSE(Sdk().HasVideoAD(ladle::ADPAGE::MAIN));
    EXPECT_FALSE(Sdk().HasIcon());
    EXPECT_EQ(Sdk().GetUseMemory(), -1);
    EXPECT_EQ(Sdk().TrygetConfigValue("Ad_Reward_FreeCoins"), "");  // no configuration comes on iOS
}

// ------------------------------------------------------------------ analytics

struct GaCase {
    const char* name;
    const char* parameter;
    const char* ga;  // what GA counts; null: nothing
    // Names the case by event and parameter in the test output; without it googletest would print
    // the raw bytes of the struct.
    friend void PrintTo(const GaCase& c, std::ostream* out) { *out << c.name << "(" << c.parameter << ")"; }
};

class GaExclusion : public BridgeTest, public ::testing::WithParamInterface<GaCase> {};

TEST_P(GaExclusion, ListedEventsReachFirebaseButNeverGa) {
    Start(ladle::PlatformChoice::Android);
    const std::size_t before = StandIn().Calls().size();
    Sdk().FireBaseEvent(GetParam().name, GetParam().parameter);
    std::vector<ladle::AndroidStandIn::CallRecord> made(StandIn().Calls().begin() + before, StandIn().Calls().end());
    ASSERT_FALSE(made.empty());
    EXPECT_EQ(made[0].method, "FireBaseCustomEvent");
    EXPECT_EQ(made[0].args, (std::vector<std::string>{GetParam().name, GetParam().parameter}));
    if (GetParam().ga) {
        // Fatal, because the next checks index the second call. GA takes a single text, so a
        // parameter is joined to the name: "Shop_open" with "3" becomes "Shop_open_3", and an
        // empty one adds nothing.
        ASSERT_EQ(made.size(), 2u);
        EXPECT_EQ(made[1].method, "GACustomEvent");
        EXPECT_EQ(made[1].args, std::vector<std::string>{GetParam().ga});
    } else {
        EXPECT_EQ(made.size(), 1u);
    }
}

// The three cases with null are withheld from GA; the last two pass through, one without and one
// with a parameter.
INSTANTIATE_TEST_SUITE_P(Android, GaExclusion,
                         ::testing::Values(GaCase{"IAP_Event", "1.99", nullptr}, GaCase{"RewardAds_Event", "", nullptr},
                                           GaCase{"complete_3magic_Event", "", nullptr},
                                           GaCase{"FB_clicklink", "", "FB_clicklink"},
                                           GaCase{"Shop_open", "3", "Shop_open_3"}));

TEST_F(BridgeTest, AFormatWithTooManyValuesSendsNothing) {
    Start(ladle::PlatformChoice::Android);
    const std::size_t before = StandIn().Calls().size();
    // Three places but four values: the event is dropped whole, for Firebase and GA alike, instead
    // of being sent with the extra value cut off.
    Sdk().FireBaseEventByParam("StartLevel_{0}_{1}_{2}", {1, 7, 2, 4});
    EXPECT_EQ(StandIn().Calls().size(), before);
    // Values are padded with zeros to a width that depends on their place: 1 and 7 become 01 and
    // 07, while 12 in the third place becomes 012.
    Sdk().FireBaseEventByParam("StartLevel_{0}_{1}_{2}", {1, 7, 12});
    EXPECT_TRUE(StandIn().WasCalled("FireBaseCustomEvent", {"StartLevel_01_07_012", ""}));
    EXPECT_TRUE(StandIn().WasCalled("GACustomEvent", {"StartLevel_01_07_012"}));
}

TEST_F(BridgeTest, APurchaseSendsItsAnalyticsOnce) {
    Start(ladle::PlatformChoice::Android);
    Buy("ladle.package1");
    Frames(3);
    // Repeats the paid reply after the order is settled, which must not send the package event
    // again.
    Sdk().ReceiveMessage("OnPurchaseItemComplete", "0,inapp,ladle.package1");
    int packages = 0;
    // WasCalled only tells that a call was made, so the calls are counted here; each match adds
    // one.
    for (const auto& call : StandIn().Calls())
        packages += call.method == "FirebasePurchesEvent" && call.args == std::vector<std::string>{"IAP_package1"};
    EXPECT_EQ(packages, 1);
    EXPECT_TRUE(StandIn().WasCalled("CustomEvent", {"q5ne2j", "4.99"}));
    EXPECT_TRUE(StandIn().WasCalled("FaceBookPurchaseEvent", {"ladle.package1", "4.99"}));
}

}  // namespace
}  // namespace bridgetest

namespace bridgetest {
namespace {

TEST_F(BridgeTest, TheFirstMatchingVersionDisarmsTheUpdateCheckEvenAwayFromTheTitle) {
    Start(ladle::PlatformChoice::Android);
    Frames(2);
    const std::string installed = Player().VersionCode;
    // An empty version would turn the second message into a key without a value, and the test
    // would no longer check a match.
    ASSERT_FALSE(installed.empty());
    // 0.0.1 differs from the installed version, so the check stays armed. The second key carries
    // the installed version itself and disarms it.
    Sdk().ReceiveMessage("OnGetFirebaseRemoteConfigValue", "Build_new_S&0.0.1");
    EXPECT_TRUE(Sdk().showCode);
    Sdk().ReceiveMessage("OnGetFirebaseRemoteConfigValue", "Build_new_C&" + installed);
    EXPECT_FALSE(Sdk().showCode);
    // The current scene is not the title, so no prompt may appear even while the check was armed.
    EXPECT_EQ(app_->Scenes().Current().FindOfType<ladle::VersionTips>(true), nullptr);
}

}  // namespace
}  // namespace bridgetest

namespace bridgetest {
namespace {

TEST_F(BridgeTest, ThePromptsButtonsCloseItAndConfirmOpensTheStorePage) {
    const std::filesystem::path settings =
        std::filesystem::temp_directory_path() / ("ladle-bridge-settings-" + std::to_string(::getpid()) + ".json");
    // The stream is a temporary that closes at the end of this statement, so the file is complete
    // before Start reads it. It can be deleted right after, as the settings are read during the
    // start.
    std::ofstream(settings) << R"({"rateUrl": "https://store.example/ladle-lane"})";
    Start(ladle::PlatformChoice::Android, settings);
    std::filesystem::remove(settings);
    std::vector<std::string> opened;
    app_->SetOpenUrlHandler([&](const std::string& url) { opened.push_back(url); });
    // A bare root takes the title's place. The prompt becomes its only child, so a child count of
    // zero means that the prompt has closed.
    engine::Node& title = app_->Scenes().Current().CreateRoot("Title");
    // Looks the button up afresh on each use, because every ShowTips builds a new prompt. It may
    // only be called while one is showing, as the result of Find is used unchecked.
    const auto button = [&](const char* path) { return title.Find(path)->Get<engine::Button>(); };

    // With true the prompt hides Cancel, leaving Confirm as the way out; with false, below, Cancel
    // is shown.
    ladle::VersionTipsSystem::ShowTips(true, title);
    EXPECT_FALSE(title.Find("VersionTips/BackGround/BtnPanel/Cancel")->ActiveSelf());
    button("VersionTips/BackGround/BtnPanel/Confirm")->onClick.Invoke();
    Frames(2);
    EXPECT_EQ(opened, std::vector<std::string>{"https://store.example/ladle-lane"});
    EXPECT_EQ(title.ChildCount(), 0);

    ladle::VersionTipsSystem::ShowTips(false, title);
    EXPECT_TRUE(title.Find("VersionTips/BackGround/BtnPanel/Cancel")->ActiveSelf());
    button("VersionTips/BackGround/BtnPanel/Cancel")->onClick.Invoke();
    Run(1);
    EXPECT_EQ(title.ChildCount(), 0);
    // Still the one page from Confirm: Cancel closes the prompt without opening anything.
    EXPECT_EQ(opened.size(), 1u);
}

}  // namespace
}  // namespace bridgetest
