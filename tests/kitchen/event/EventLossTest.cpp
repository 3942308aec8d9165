// The ways out of a lost event level: the continue offer's items from stock or for gems, the gem shop it hands
// over to, and the quit panel, whose continue settles a level that was settled during the pause.
#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "event_screens/ActivityBuyGemPanel.h"
#include "event_screens/ActivityBuyPropPanel.h"
#include "event_screens/ActivityDialog.h"
#include "event_screens/ActivityGameHintPanel.h"
#include "event_screens/ActivityGameQuitPanel.h"
#include "event_screens/ActivityShopLose.h"
#include "platform_bridge/AndroidStandIn.h"
#include "platform_bridge/NimSDK.h"
#include "tests/kitchen/event/EventFixture.h"

#include <algorithm>
#include <memory>

namespace eventtest {
namespace {

using ladle::ActivityBuyGemPanel;
using ladle::ActivityBuyPropPanel;
using ladle::ActivityGameQuitPanel;
using ladle::GameQuitType;
using ladle::ReferenceType;

// Takes levels past their end and follows the player through the panels that come next. Start
// builds the level with its HUD and an empty stock, and Lose settles it and runs the end check,
// which opens the continue offer. From there a test presses buttons by calling the panels'
// handlers, then steps time, because panels close over several frames. Results are read from the
// driver, the player's gems and items, and the panels' visibility. The last test needs no level,
// as it calls static functions only.
class EventLossTest : public EventTest {
protected:
    /// The level with the event HUD and its panels.
    RecordingDriver& Start(int level) {
        RecordingDriver& driver = StartLevel(level);
        // The panels live in this prefab, so their Instance() is of use only after it has joined
        // the level. The empty frame after it runs their start-up.
        Root().Adopt(app_.Builder().Instantiate("EventHud"));
        app_.Frame(0);
        player().PlayerGem = 0;
        // SetPropNum adds to the count and does not replace it, so adding the negated count brings
        // each item to 0.
        for (int item : {21, 22, 23})
            player().SetPropNum(item, -player().GetPropNum(item));
        return driver;
    }
    /// The level's end check with the goal missed: the level stops behind the continue offer.
    ActivityBuyPropPanel& Lose(RecordingDriver& driver) {
        // The level must be settled before the check, as it would be when its clock or its
        // customers run out.
        driver.ChangeGameStatus(true);
        driver.CheckGameWin();
        return *ActivityBuyPropPanel::Instance();
    }
    // A null panel counts as not shown, so a test may ask before the panel exists.
    static bool Shown(const engine::Component* panel) { return panel && panel->GetNode().ActiveSelf(); }
};

TEST_F(EventLossTest, EachContinueFromStockPlaysTheLevelOnWithoutTouchingGems) {
    // A timed level gains 30 s.
    RecordingDriver& timed = Start(2);
    timed.gameRestTime = 0;
    ActivityBuyPropPanel& offer = Lose(timed);
    ASSERT_TRUE(Shown(&offer));
    // The offer follows the kind of level: 11 for a timed one, which uses item 21, and 12 for a
    // count level, which uses item 22.
    EXPECT_EQ(offer.propId, 11);
    player().SetPropNum(21, 1);
    offer.InitBuyProp(11, ReferenceType::GameLose);
    offer.OnOkClick();
    EXPECT_FLOAT_EQ(timed.gameRestTime, 30);
    EXPECT_FALSE(timed.ActivityGameSettlement);
    EXPECT_FALSE(timed.ActivityGamePause);
    EXPECT_EQ(player().GetPropNum(21), 0);
    EXPECT_EQ(player().PlayerGem.Get(), 0);
    // The panel closes over time, so it is looked at only after the pop-down.
    Steps(1);
    EXPECT_FALSE(Shown(&offer));

    // A count level gets three more customers.
    RecordingDriver& count = Start(1);
    ActivityBuyPropPanel& more = Lose(count);
    EXPECT_EQ(more.propId, 12);
    // The item arrives while the offer is open and the offer is not set up again, so the stock has
    // to be looked up at the press.
    player().SetPropNum(22, 1);
    more.OnOkClick();
    EXPECT_EQ(Guests().curMission.size(), 3u);
    EXPECT_EQ(Guests().leaveIndex, 3);
    EXPECT_FALSE(count.ActivityGameSettlement);
    EXPECT_FALSE(count.ActivityGamePause);
    EXPECT_EQ(player().GetPropNum(22), 0);

    // A second chance after a broken constraint plays the level on while its goal is missed.
    RecordingDriver& broken = Start(3);
    // A broken constraint stops the level without settling it, so the pause is set directly and
    // the offer is opened by hand as 13.
    broken.GamePauseRestart(true);
    player().SetPropNum(23, 1);
    ActivityBuyPropPanel& chance = *ActivityBuyPropPanel::Instance();
    chance.InitBuyProp(13, ReferenceType::GameLose);
    chance.OnOkClick();
    EXPECT_FALSE(broken.ActivityGamePause);
    EXPECT_FALSE(broken.ActivityGameSettlement);
    EXPECT_EQ(player().GetPropNum(23), 0);
}

TEST_F(EventLossTest, AContinueForGemsBuysAPackAndUsesOneAndShortGemsOpenTheGemShopWhichBringsTheOfferBack) {
    RecordingDriver& timed = Start(2);
    timed.gameRestTime = 0;
    ActivityBuyPropPanel& offer = Lose(timed);
    // No item and no gems: the press can only lead to the gem shop.
    offer.OnOkClick();
    ActivityBuyGemPanel& gems = *ActivityBuyGemPanel::Instance();
    EXPECT_TRUE(Shown(&gems));
    // The shop remembers who opened it; closing it brings the offer back for this reason.
    EXPECT_EQ(gems.PlaneType, ActivityBuyGemPanel::FromBuyProp);
    EXPECT_FLOAT_EQ(timed.gameRestTime, 0) << "nothing is charged or given";
    Steps(1);
    EXPECT_FALSE(Shown(&offer));

    // The gems are put in directly, so closing the shop is tested apart from buying in it.
    player().PlayerGem = 100;
    gems.OnBuyGemCloseClick();
    EXPECT_TRUE(Shown(&offer));
    EXPECT_EQ(offer.propId, 11);
    Steps(1);
    EXPECT_FALSE(Shown(&gems));
    offer.OnOkClick();
    EXPECT_EQ(player().PlayerGem.Get(), 100 - offer.failureProcess->price_item);
    // The pack goes into stock first and one item is used from it at once, which leaves one less
    // than the pack holds.
    EXPECT_EQ(player().GetPropNum(21), offer.failureProcess->number - 1);
    EXPECT_FLOAT_EQ(timed.gameRestTime, 30);
    offer.OnOkClick();  // within the lock: not taken
    EXPECT_EQ(player().PlayerGem.Get(), 100 - offer.failureProcess->price_item);
}

TEST_F(EventLossTest, AContinueBoughtWithGemsReportsTheItemUsedBeforeItsPurchase) {
    ladle::NimSDK& sdk = ladle::NimSDK::Instance();
    auto standIn = std::make_unique<ladle::AndroidStandIn>();
    // Taken before the move below, because the SDK owns the object afterwards and the test can
    // only read the calls through this reference.
    const ladle::AndroidStandIn& calls = *standIn;
    sdk.ConnectPlatform(std::move(standIn));
    // The events go out to the platform under this type, so it is set before the level starts.
    sdk.platformType = ladle::PlatformType::Android;
    RecordingDriver& timed = Start(2);
    timed.gameRestTime = 0;
    ActivityBuyPropPanel& offer = Lose(timed);
    player().PlayerGem = 100;
    offer.OnOkClick();
    ASSERT_FLOAT_EQ(timed.gameRestTime, 30);
    std::vector<std::string> events;
    // The first argument of such a call is the event's name, and the calls are in the order they
    // were made.
    for (const auto& call : calls.Calls())
        if (call.method == "FireBaseCustomEvent" && !call.args.empty()) events.push_back(call.args[0]);
    const auto used = std::find(events.begin(), events.end(), "Magic_Props");
    const auto bought = std::find(events.begin(), events.end(), "prop3_game_buy");
    // Both must be found first: a missing purchase would be end(), and the comparison below would
    // then pass for the wrong reason.
    ASSERT_NE(used, events.end());
    ASSERT_NE(bought, events.end());
    EXPECT_LT(used, bought) << "the item is reported used before its purchase";
    // The SDK is shared by the whole process, so the type is put back for the tests that follow.
    sdk.platformType = ladle::PlatformType::None;
}

TEST_F(EventLossTest, TheQuitPanelsContinueSettlesALevelWhoseEndWaitRanOutDuringThePause) {
    for (bool settled : {false, true}) {
        RecordingDriver& timed = Start(2);
        if (settled) {
            timed.gameRestTime = 0;
            timed.ChangeGameStatus(true);
        }
        timed.GamePauseRestart(true);  // the pause panel's quit opens the quit panel
        ActivityGameQuitPanel& quit = *ActivityGameQuitPanel::Instance();
        quit.Show(GameQuitType::ActivityQuit, -1, ReferenceType::GameLose);
        EXPECT_TRUE(Shown(&quit));
        // Longer than the 5 s end wait, so the settled level's check falls due during the pause.
        Steps(6);  // the end wait runs out while paused and checks nothing
        EXPECT_FALSE(Shown(ActivityBuyPropPanel::Instance())) << settled;
        quit.OnConContinueBtnClick(nullptr);
        // The click only starts the closing; the level is resumed or checked when that has
        // finished.
        EXPECT_TRUE(timed.ActivityGamePause) << "not before the pop-down";
        Steps(1);
        EXPECT_FALSE(Shown(&quit));
        // Settled: the end check stops the level behind the continue offer; otherwise it plays on.
        EXPECT_EQ(timed.ActivityGamePause, settled);
        EXPECT_EQ(Shown(ActivityBuyPropPanel::Instance()), settled);
    }
}

TEST_F(EventLossTest, TheQuitPanelsQuitOpensTheLosePanelAsAQuit) {
    RecordingDriver& driver = Start(2);
    driver.GamePauseRestart(true);
    ActivityGameQuitPanel& quit = *ActivityGameQuitPanel::Instance();
    quit.Show(GameQuitType::ActivityQuit, -1, ReferenceType::GameLose);
    quit.OnQuitBtnClick();
    Steps(1);
    ladle::ActivityShopLose* lose = ladle::ActivityShopLose::Instance();
    ASSERT_TRUE(Shown(lose));
    // The same panel serves a lost level and a quit one, and this flag tells them apart.
    EXPECT_TRUE(lose->isGameQuite);
    EXPECT_TRUE(driver.ActivityGamePause);
}

TEST_F(EventLossTest, ABrokenConstraintsHintRingsItsSpotsAndOpensTheOfferOfThatFailureWhenItHasFaded) {
    RecordingDriver& driver = Start(3);
    ladle::ActivityGameHintPanel& hint = *ladle::ActivityGameHintPanel::Instance();
    // 14 is the offer to open afterwards; the two vectors are the spots to ring.
    hint.ShowGameHintPanel(14, {1, 1, 0}, {3, -2, 0});
    EXPECT_TRUE(driver.ActivityGamePause);
    EXPECT_TRUE(Shown(&hint));
    EXPECT_TRUE(hint.imgHint2->ActiveSelf()) << "a discard rings the trash too";
    // The hint is still up at 3.4 s and gone by 3.8 s, and only then does the offer open.
    Steps(3.4f);
    EXPECT_FALSE(Shown(ActivityBuyPropPanel::Instance()));
    Steps(0.4f);
    EXPECT_FALSE(Shown(&hint));
    ASSERT_TRUE(Shown(ActivityBuyPropPanel::Instance()));
    EXPECT_EQ(ActivityBuyPropPanel::Instance()->propId, 14);
    // The hint hands over to the offer without letting the level run in between.
    EXPECT_TRUE(driver.ActivityGamePause);
}

TEST_F(EventLossTest, TheDialogShowsOnlyConfirmWhichClosesItAndThenRunsTheCallersAction) {
    Start(2);
    ladle::ActivityDialog& dialog = *ladle::ActivityDialog::Instance();
    int done = 0;
    dialog.ShowDialog("No video", [&done] { ++done; });
    ASSERT_TRUE(Shown(&dialog));
    EXPECT_EQ(dialog.mMessage->GetText(), "No video");
    // The close button is hidden by a scale of 0 and not by switching its node off.
    EXPECT_EQ(dialog.mClose->GetNode().LocalScale().x, 0);
    dialog.OnConfirmClick();
    dialog.OnCloseClick();  // a second press while it closes does nothing more
    // The action waits for the dialog to close, so neither press has run it yet.
    EXPECT_EQ(done, 0);
    Steps(1);
    EXPECT_FALSE(Shown(&dialog));
    EXPECT_EQ(done, 1);
}

TEST(EventQuitAwards, MilestoneAwardsAddUpPerItemInTheOrderFirstMet) {
    // Outer keys are milestones, inner ones map an item to its count.
    const std::map<int, std::map<int, int>> awards{{3, {{2, 10}}}, {6, {{31, 30}, {2, 5}}}, {9, {{5, 1}}}};
    using Sum = std::vector<std::pair<int, int>>;
    EXPECT_EQ(ActivityGameQuitPanel::SumAwards(awards, 2), Sum{});
    // Milestones 3 and 6 are reached: item 2 gets 10 + 5 = 15, and item 31 gets 30.
    EXPECT_EQ(ActivityGameQuitPanel::SumAwards(awards, 6), (Sum{{2, 15}, {31, 30}}));
    // Item 5 comes after 31 because it is first met at milestone 9; the order is not by id. A
    // level past the last milestone simply takes them all.
    EXPECT_EQ(ActivityGameQuitPanel::SumAwards(awards, 30), (Sum{{2, 15}, {31, 30}, {5, 1}}));
    EXPECT_EQ(ActivityGameQuitPanel::MilestoneOf("LevelItem15"), 15);
    // A name without a number stands for milestone 1.
    EXPECT_EQ(ActivityGameQuitPanel::MilestoneOf("LevelItemStart"), 1);
}

}  // namespace
}  // namespace eventtest
