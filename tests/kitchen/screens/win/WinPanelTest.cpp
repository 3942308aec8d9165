// The win settlement and the level's reward pop-up on the driver fixture's level: the day streak, the holiday
// reward map, the saved result, the win stinger, and the pop-up's items, claim, doubling video and the reward
// kept pending while it is open.

#include "engine/animation/Rig.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/Clip.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/services/HolidayManager.h"
#include "foundation/services/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "level_screens/GameWinPanel.h"
#include "level_screens/Shop_RewardPanel.h"
#include "platform_bridge/NimPlatform.h"
#include "platform_bridge/NimSDK.h"
#include "tests/kitchen/driver/DriverFixture.h"

#include <gtest/gtest.h>

namespace wintest {

using namespace ladle;

/// A phone whose video readiness the test sets; every video plays to the end unless told otherwise.
class TestPhone final : public NimPlatform {
public:
    // Read at each HasVideo call, so a test can take the video away while the pop-up is already
    // open.
    bool videoReady = true;
    // Read when the video is shown, not when its reply is delivered, so it must be set before the
    // tap.
    bool videoFinishes = true;
    std::vector<Message> queued;
    // Answers two methods and returns an empty string for any other. The readiness answer is lower
    // case, while the finish message carries a capitalised "True" or "False". Showing a video only
    // queues its reply, which arrives when the messages are next taken, as on a phone where the
    // video ends later.
    std::string Call(const std::string& method, const std::vector<std::string>&) override {
        if (method == "HasVideo") return videoReady ? "true" : "false";
        if (method == "ShowVideo") queued.push_back({"OnVideoPlayerFinish", videoFinishes ? "True" : "False"});
        return {};
    }
    // The exchange leaves the queue empty, so each reply is delivered once. The argument plays no
    // part.
    std::vector<Message> TakeMessages(double) override { return std::exchange(queued, {}); }
};

class WinPanelTest : public drivertest::DriverTest {
protected:
    /// Wins the fixture's coins level with `coins` earned.
    GameWinPanel& Win(int coins = 120) {
        // Starting the level anew on each call lets a test win several times in a row, while the
        // player's progress carries over between the wins.
        drivertest::TestShop& shop = StartLevel(drivertest::CoinsInThreeSeconds);
        shop.SetEarn(coins);
        // Progress is put exactly on the main target, so the check that follows finds the level
        // won without any dish being served.
        shop.targetNum = shop.chapter->Target_1_Num;
        shop.CheckGameWin();
        app_.Frame(0.02f);
        return *GameWinPanel::Instance();
    }
    Shop_RewardPanel& Popup() { return *Shop_RewardPanel::Instance(); }
    engine::Node& PopupNode(const std::string& path) { return *Popup().GetNode().Find(path); }
    // Looks at the node's own flag only, so a button can count as shown while the pop-up around it
    // is closed.
    bool Shown(const std::string& path) { return PopupNode(path).ActiveSelf(); }
    // Calls the button's handlers directly, without a touch or a hit test, so a tap reaches a
    // button whether or not it is shown.
    void Tap(const std::string& path) { PopupNode(path).Get<engine::Button>()->onClick.Invoke(); }
    TestPhone& UsePhone() {
        auto phone = std::make_unique<TestPhone>();
        // The reference is taken before the pointer is moved away. Moving a unique_ptr leaves the
        // object where it is, so the reference stays good while the SDK keeps this phone.
        TestPhone& ref = *phone;
        NimSDK& sdk = NimSDK::Instance();
        sdk.ConnectPlatform(std::move(phone));
        sdk.platformType = PlatformType::Android;
        return ref;
    }
};

TEST_F(WinPanelTest, TheDayStreakCountsEveryWinOfADayAndTheFirstWinOfALaterDayAsOne) {
    struct Case {
        const char* savedDay;
        int streak;
        int expected;
    };
    const std::string today = servicetest::StartTime().Date().FormatUs();
    // One day is 86400 seconds, so this is the midnight before today's.
    const std::string yesterday = servicetest::StartTime().Date().AddSeconds(-86400).FormatUs();
    // The rows hold pointers into the two strings above, which therefore have to outlive the loop.
    // A saved day of today takes 4 to 5, while yesterday's 4 falls back to 1: the streak counts
    // wins within one day and does not run on from day to day.
    for (const Case& c : {Case{"", 0, 1}, Case{today.c_str(), 4, 5}, Case{yesterday.c_str(), 4, 1}}) {
        PlayerInfo& player = PlayerInfo::Instance();
        player.DayWinDateTime = std::string(c.savedDay);
        player.DayContinuousWin = c.streak;
        Win();
        EXPECT_EQ(player.DayContinuousWin, c.expected) << "saved day \"" << c.savedDay << "\"";
        // Each win leaves today as the saved day, whatever was there before.
        EXPECT_EQ(std::string(player.DayWinDateTime), today);
    }
}

TEST_F(WinPanelTest, TheResultIsSavedWithThePanelOnceAndTheStingerReplacesTheMusic) {
    SoundManager::Instance().Init();
    PlayerInfo& player = PlayerInfo::Instance();
    player.PlayerGold = 100;
    // Set to true beforehand, so that finding it false after the win shows the settlement cleared
    // it.
    player.isTaskKill = true;
    GameWinPanel& panel = Win(120);
    EXPECT_TRUE(panel.GetNode().ActiveSelf());
    EXPECT_EQ(player.PlayerGold, 220);
    // The constant that picks the level to start is also its order number, so winning it records
    // that many finished orders for restaurant 1, level 1.
    EXPECT_EQ(player.GetFinishOrde(1, 1), drivertest::CoinsInThreeSeconds);
    EXPECT_FALSE(player.isTaskKill);
    EXPECT_EQ(GameManager::Instance().EarnGold, 120);
    // The win has already saved the chapter: 100 + 120 = 220. A second call must not pay the 120
    // again, which would give 340.
    panel.SaveChapter();
    EXPECT_EQ(player.PlayerGold, 220);
    engine::AudioSource* music = SoundManager::Instance().BgSource();
    // The two ASSERTs end the test here if the source or its clip is missing, before the lines
    // below use them.
    ASSERT_NE(music, nullptr);
    ASSERT_TRUE(music->Clip());
    EXPECT_EQ(music->Clip()->Name(), "Win");
    EXPECT_TRUE(music->IsPlaying());
}

TEST_F(WinPanelTest, AHolidayWinGrantsTheLevelsGemsAndItsItemsButNoCoins) {
    struct Case {
        const char* rewardItem;
        int gems, tickets, points;
    };
    // With "-1" only the chapter's 5 gems are paid. In "2,7;41,2" item 2 is gems, and its 7 takes
    // the place of the chapter's 5 instead of adding up to 12. Items 41 and 42 are counted as
    // tickets and points.
    for (const Case& c : {Case{"-1", 5, 0, 0}, Case{"41,3;42,1", 5, 3, 1}, Case{"2,7;41,2", 7, 2, 0}}) {
        drivertest::TestShop& shop = StartLevel(drivertest::CoinsInThreeSeconds);
        // The row is copied and the copy altered, so the loaded table keeps its own gems and
        // reward for the next pass.
        Chapter chapter = *shop.chapter;
        chapter.Gems = 5;
        chapter.reward_item = c.rewardItem;
        shop.chapter = &chapter;
        shop.SetEarn(300);
        HolidayData holiday;
        holiday.id = 1;
        Holiday_CheckpointData checkpoint;
        checkpoint.id = 4;
        HolidayManager& holidays = HolidayManager::Instance();
        holidays.CurrentHolidayData = &holiday;
        holidays.CurHoliday_CheckpointData = &checkpoint;
        GameManager& game = GameManager::Instance();
        game.GameType = GameType::Holiday;
        PlayerInfo& player = PlayerInfo::Instance();
        // The player carries over from pass to pass, so each pass measures from its own starting
        // values.
        const int gold = player.PlayerGold, gems = player.PlayerGem;
        const int tickets = player.GetPropNum(41), points = player.GetPropNum(42);
        // A value no reward can produce, so a settlement that forgot to write the earned gems
        // would be noticed.
        game.EarnGem = -1;

        GameWinPanel::Instance()->InitGameWin(false);
        EXPECT_EQ(player.PlayerGem - gems, c.gems) << c.rewardItem;
        EXPECT_EQ(game.EarnGem, c.gems) << c.rewardItem;
        EXPECT_EQ(player.GetPropNum(41) - tickets, c.tickets) << c.rewardItem;
        EXPECT_EQ(player.GetPropNum(42) - points, c.points) << c.rewardItem;
        EXPECT_EQ(player.PlayerGold, gold) << c.rewardItem;
        // Progress becomes the checkpoint's id. It is 4 after every pass, so repeated wins do not
        // add up.
        EXPECT_EQ(player.GetHolidayShopProgess(1), 4);
        EXPECT_TRUE(game.Que_GameShowPopView.empty());
        // The holiday and checkpoint are locals of this pass, so the manager must let go of them
        // before the pass ends.
        holidays.CurrentHolidayData = nullptr;
        holidays.CurHoliday_CheckpointData = nullptr;
        game.GameType = GameType::NormalGame;
    }
}

TEST_F(WinPanelTest, ASecretGiftRewardHasCoinsWithATenthAndGemsTwiceAndAnEmptySideForANoneRange) {
    // Both ends of each range are equal, which fixes the amount drawn. Coins carry a tenth as
    // their third number, cut to a whole: 150 gives 15 and 99 gives 9. A "-1" range leaves its
    // side empty but keeps the semicolon.
    EXPECT_EQ(GameWinPanel::SecretGiftReward("150,150", "4,4"), "1,150,15;2,4,4");
    EXPECT_EQ(GameWinPanel::SecretGiftReward("-1", "3,3"), ";2,3,3");
    EXPECT_EQ(GameWinPanel::SecretGiftReward("99,99", "-1"), "1,99,9;");
}

TEST_F(WinPanelTest, RewardTextsParseDoubleAndReadAsThePopUpShowsThem) {
    // Empty pieces and "x,1", whose id is no number, are dropped. "31,60" stays although it has no
    // third number, so two entries are left.
    const auto entries = RewardPopup::ParseReward(";2,30,30;;x,1;31,60");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].id, 2);
    EXPECT_EQ(entries[0].count, 30);
    EXPECT_EQ(RewardPopup::CountText(entries[0]), "X30");
    // Item 31 is written as its count followed by a word from the language table, not with the X
    // used for gems.
    EXPECT_EQ(RewardPopup::CountText(entries[1]), "60 " + GameData::Instance().GetLanguage(10102));
    // Only the count, the second number, doubles; the third stays as it was. An empty side
    // disappears in the result.
    EXPECT_EQ(RewardPopup::DoubleReward("1,200,20;2,5,5"), "1,400,20;2,10,5");
    EXPECT_EQ(RewardPopup::DoubleReward(";2,30,30"), "2,60,30");
}

TEST_F(WinPanelTest, ThePopUpLaysItsItemsOutAndAClaimGrantsOnceThenRunsTheFinishAction) {
    StartLevel(drivertest::CoinsInThreeSeconds);
    PlayerInfo& player = PlayerInfo::Instance();
    const int gold = player.PlayerGold, gems = player.PlayerGem;
    int finished = 0;
    // With 1 as the first argument the pop-up offers a plain claim. The video test passes 2 and
    // gets the video button with its own claim button.
    Popup().OnShowPanel(1, 4, "1,200,20;2,5,5", [&finished] { ++finished; });
    Steps(1);
    EXPECT_EQ(std::string(player.PendingReward), "1,200,20;2,5,5");
    // Two items stand evenly about the middle, at -150 and 150, with the first turned by 10
    // degrees.
    engine::Node& first = PopupNode("Background/Canvas/ItemGroup/Item1");
    EXPECT_EQ(first.AnchoredPosition(), engine::vec2(-150, 0));
    EXPECT_FLOAT_EQ(first.LocalRotation(), 10);
    EXPECT_EQ(PopupNode("Background/Canvas/ItemGroup/Item2").AnchoredPosition(), engine::vec2(150, 0));
    EXPECT_FALSE(Shown("Background/Canvas/ItemGroup/Item3"));
    EXPECT_TRUE(Shown("Background/Canvas/ButtonGroup/GetRewardOne"));
    EXPECT_FALSE(Shown("Background/Canvas/ButtonGroup/Video"));

    Tap("Background/Canvas/ButtonGroup/GetRewardOne");
    // The second tap comes before any frame has run, so the claim itself must refuse it, not the
    // closing of the pop-up.
    Tap("Background/Canvas/ButtonGroup/GetRewardOne");
    EXPECT_EQ(player.PlayerGold - gold, 200);
    EXPECT_EQ(player.PlayerGem - gems, 5);
    EXPECT_EQ(std::string(player.PendingReward), PlayerInfo::NoPendingReward);
    // The reward is paid at the tap, but the finish action waits for the pop-up to close, within
    // the half second stepped below.
    EXPECT_EQ(finished, 0);
    Steps(0.5f);
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(Popup().GetNode().ActiveSelf());
}

TEST_F(WinPanelTest, TheDoublingVideoDoublesWhenWatchedForfeitsWhenLeftAndWithoutAVideoTheClaimStays) {
    StartLevel(drivertest::CoinsInThreeSeconds);
    TestPhone& phone = UsePhone();
    PlayerInfo& player = PlayerInfo::Instance();
    int finished = 0;
    // Each part opens the same reward of 30 gems, and finished keeps counting across the three
    // parts.
    auto open = [&] {
        Popup().OnShowPanel(2, 3, "2,30,30", [&finished] { ++finished; });
        Steps(1);
    };

    // Watched: the counts double and only the claim is left.
    int gems = player.PlayerGem;
    open();
    EXPECT_TRUE(Shown("Background/Canvas/ButtonGroup/Video"));
    EXPECT_TRUE(Shown("Background/Canvas/ButtonGroup/GetRewardTwo"));
    Tap("Background/Canvas/ButtonGroup/Video");
    // The video's reply sits in the phone's queue after the tap and needs a few frames to be taken
    // and handled.
    Steps(0.1f);
    EXPECT_EQ(Popup().mReward, "2,60,30");
    NimSDK::Instance().OnVideoPlayerFinish("True");  // a repeated reply doubles nothing more
    EXPECT_EQ(Popup().mReward, "2,60,30");
    // The pending reward follows the doubled text, so quitting at this point would pay 60 and not
    // 30.
    EXPECT_EQ(std::string(player.PendingReward), "2,60,30");
    EXPECT_FALSE(Shown("Background/Canvas/ButtonGroup/Video"));
    Tap("Background/Canvas/ButtonGroup/GetRewardOne");
    EXPECT_EQ(player.PlayerGem - gems, 60);
    Steps(0.5f);

    // Left before the end: closed, nothing granted, nothing pending, the finish action runs.
    gems = player.PlayerGem;
    phone.videoFinishes = false;
    open();
    Tap("Background/Canvas/ButtonGroup/Video");
    Steps(0.5f);
    EXPECT_EQ(player.PlayerGem, gems);
    EXPECT_EQ(std::string(player.PendingReward), PlayerInfo::NoPendingReward);
    EXPECT_FALSE(Popup().GetNode().ActiveSelf());
    // One run comes from the claim in the first part and one from leaving the video here.
    EXPECT_EQ(finished, 2);

    // No video by the time of the tap: the pop-up stays, with the claim alone, and the reward still pays.
    phone.videoFinishes = true;
    open();
    // The video was ready when the pop-up opened and is gone only at the tap, so the buttons have
    // to change after the fact.
    phone.videoReady = false;
    Tap("Background/Canvas/ButtonGroup/Video");
    Steps(0.5f);
    EXPECT_TRUE(Popup().GetNode().ActiveSelf());
    EXPECT_TRUE(Shown("Background/Canvas/ButtonGroup/GetRewardOne"));
    EXPECT_FALSE(Shown("Background/Canvas/ButtonGroup/Video"));
    EXPECT_EQ(std::string(player.PendingReward), "2,30,30");
    EXPECT_EQ(finished, 2);
    Tap("Background/Canvas/ButtonGroup/GetRewardOne");
    // gems was last read before the abandoned video, which paid nothing, so it still serves as the
    // starting value. The claim pays the plain 30.
    EXPECT_EQ(player.PlayerGem - gems, 30);
}

TEST_F(WinPanelTest, APopUpOpenAtQuitPaysItsRewardOnceAndALeftOverRewardPaysAtTheNextStart) {
    StartLevel(drivertest::CoinsInThreeSeconds);
    PlayerInfo& player = PlayerInfo::Instance();
    const int gold = player.PlayerGold;
    Popup().OnShowPanel(1, 4, "1,150,15", {});
    Steps(1);
    // The quit hooks pay the open pop-up's reward and clear the pending text, so the
    // GrantPendingReward call that follows finds nothing to pay.
    app_.RunQuitHooks();
    EXPECT_EQ(player.PlayerGold - gold, 150);
    EXPECT_EQ(std::string(player.PendingReward), PlayerInfo::NoPendingReward);
    player.GrantPendingReward();
    EXPECT_EQ(player.PlayerGold - gold, 150);

    // A reward left by a killed game pays once.
    player.PendingReward = std::string("2,5,5");
    const int gems = player.PlayerGem;
    player.GrantPendingReward();
    // The first call clears the pending text as it pays, so this one adds nothing and the total
    // stays at 5.
    player.GrantPendingReward();
    EXPECT_EQ(player.PlayerGem - gems, 5);
}

TEST_F(WinPanelTest, MenuOffersAreDrawnOnlyOnceTheCounterHasRunDownAndTheDrawArmsItAgain) {
    PlayerInfo& player = PlayerInfo::Instance();
    GameManager& game = GameManager::Instance();
    // Only the beginner pack's condition (restaurant 1, level 3, one order) is met.
    player.SetFinishOrde(1, 3, 1);
    // A win with the counter above zero only lowers it, here from 2 to 1, and queues no offer even
    // though one condition is met.
    player.RateShowConditions = 2;
    Win();
    EXPECT_TRUE(game.Que_GameShowPopView.empty());
    EXPECT_EQ(player.RateShowConditions, 1);
    EXPECT_EQ(game.PopViewLimitCount, 2);

    player.RateShowConditions = 0;
    Win();
    EXPECT_EQ(game.Que_GameShowPopView, std::deque<std::string>{"NovicePack_open"});
    // The new counter is drawn at random, so the test checks its limits of 3 and 6 and not one
    // value.
    EXPECT_GE(player.RateShowConditions, 3);
    EXPECT_LE(player.RateShowConditions, 6);
}

TEST_F(WinPanelTest, AtMostOneVideoExtraIsOfferedAndTheSecretGiftNeverTwiceInARow) {
    struct Case {
        const char* what;
        // How often each extra has been used. In the rows below 0 leaves an extra available, while
        // 5 double coins or 3 gifts rule it out.
        int doubleCoinTimes, secretTimes;
        bool lastWasSecret, switchesOn;
        const char* expected;  // the extra shown: "DoubleCoin", "Screct" or ""
        bool lastAfter;
    };
    // The last-shown flag decides only when both extras are available: the gift alone appears even
    // after another gift. In the last row double coins is chosen first and its switch looked at
    // afterwards, so nothing is shown, the gift does not step in and the flag keeps its old value.
    const Case cases[] = {
        {"double coins alone", 0, 3, false, true, "DoubleCoin", false},
        {"the gift alone", 5, 0, true, true, "Screct", true},
        {"both, the gift was last", 0, 0, true, true, "DoubleCoin", false},
        {"double coins chosen, its switch off", 0, 3, true, false, "", true},
    };
    PlayerInfo& player = PlayerInfo::Instance();
    NimSDK& sdk = NimSDK::Instance();
    player.SetFinishOrde(1, 2, 1);
    player.SetFinishOrde(1, 3, 1);
    for (const Case& c : cases) {
        // Both counters and the flag are written afresh for each row, so what the previous win
        // changed does not matter.
        player.DoubleCoinTimes = c.doubleCoinTimes;
        player.SecretTimes = c.secretTimes;
        player.LastIsShowSecretVideo = c.lastWasSecret;
        const std::string on = c.switchesOn ? "true" : "false";
        sdk.remoteConfigValueDic["Ad_Reward_DoubleCoins"] = on;
        sdk.remoteConfigValueDic["Ad_Reward_SecretGift"] = on;
        GameWinPanel& panel = Win();
        // The double-coins offer is recognised by its button and the gift by the node called Line.
        const bool coinsShown = panel.GetNode().Find("btnGameFinish")->ActiveSelf();
        const bool giftShown = panel.GetNode().Find("Line")->ActiveSelf();
        EXPECT_EQ(coinsShown, std::string(c.expected) == "DoubleCoin") << c.what;
        EXPECT_EQ(giftShown, std::string(c.expected) == "Screct") << c.what;
        EXPECT_EQ(player.LastIsShowSecretVideo, c.lastAfter) << c.what;
    }
}

TEST_F(WinPanelTest, AfterDoubleCoinsTheContinueButtonStandsAloneInTheMiddleAndTheCoinsShowTheirNewTotal) {
    UsePhone();
    PlayerInfo& player = PlayerInfo::Instance();
    player.SetFinishOrde(1, 2, 1);
    player.SetFinishOrde(1, 3, 1);
    // Three gifts used rule the gift out, so double coins is the extra offered.
    player.SecretTimes = 3;
    NimSDK::Instance().remoteConfigValueDic["Ad_Reward_DoubleCoins"] = "true";
    GameWinPanel& panel = Win(120);
    engine::Node& root = panel.GetNode();
    ASSERT_TRUE(root.Find("btnGameFinish")->ActiveSelf());
    EXPECT_GT(root.Find("btnContinue")->AnchoredPosition().x, 0) << "beside the offer";
    panel.OnDoubleCoin();
    // Sixty frames of 0.05 make three seconds, time for the video's reply, the button's move and
    // the coin count to finish.
    for (int i = 0; i < 60; ++i)
        app_.Frame(0.05f);
    EXPECT_FLOAT_EQ(root.Find("btnContinue")->AnchoredPosition().x, 0);
    // The total shows 120 + 120 = 240, and the label beside it names only the part the video
    // added.
    EXPECT_EQ(root.Find("WinReward/Rotate2/Reward/Info")->Get<engine::Text>()->GetText(), "240");
    EXPECT_EQ(root.Find("WinReward/Rotate2/Reward/ADLabel/Info")->Get<engine::Text>()->GetText(), "+ 120");
}

}  // namespace wintest
