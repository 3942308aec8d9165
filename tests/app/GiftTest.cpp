// Gift boxes and restaurant unlocking on the real menu scene: the keys a box asks for, the key counter, what
// opening a box saves, the key-short window's collect button, the locked-restaurant pop-up and the unlock
// celebration.
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Text.h"
#include "foundation/services/SoundManager.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/RewardPopup.h"
#include "menu/GameMaskPanel.h"
#include "menu/Map.h"
#include "menu/MenuUIManager.h"
#include "menu/PleaseExpectPanel.h"
#include "menu/UnlockHintPanel.h"
#include "menu/UnlockShopPanel.h"
#include "platform_bridge/AnalyticsNames.h"
#include "restaurant_info/GiftBoxes.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "tests/platform_bridge/BridgeFixture.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

using namespace ladle;

namespace {

// Fixture for the gift-box tests. Enter starts the app and loads the menu on a player whose
// progress the test has prepared, the helpers fill in keys and finished groups from the game
// tables, and Kill ends a run. Saved progress survives Kill, so a test that enters several times
// sets its whole starting state again for each case.
class GiftTest : public bridgetest::BridgeTest {
protected:
    /// The menu of a returning player with `opened` of `developed` restaurants open.
    void Enter(int opened = 1, int developed = 7, const std::function<void()>& before = {}) {
        Start(PlatformChoice::Android);
        GameManager& game = GameManager::Instance();
        game.SetDevelopedShops(developed);
        game.SetOpenedShop(opened);
        Player().IsAgreenPrivacyPolicy = true;
        if (before) before();
        app_->Scenes().Load("002-GameMenu");
        Frames(3);
        Run(0.4f);
    }
    /// The groups of a restaurant in table order, with their keys (from the first order-1 row).
    std::map<int, int> Groups(int shop) {
        std::map<int, int> keys;
        for (const Chapter* row : GameData::Instance().GetChapter(shop))
            if (row && row->Orde == 1 && !keys.contains(row->Group)) keys[row->Group] = row->NeedKey;
        return keys;
    }
    /// Every key of the restaurant's groups up to `upTo` earned, and `unlocked` the highest open group.
    void EarnKeys(int shop, int upTo, int unlocked) {
        for (auto [group, keys] : Groups(shop))
            if (group <= upTo) Player().SetGroupKey(shop, group, keys);
        Player().SetUnLockGroup(shop, unlocked);
    }
    // Takes the highest group number from the sorted map. The restaurant must have at least one
    // group, since an empty map has no last entry.
    int LastGroup(int shop) { return Groups(shop).rbegin()->first; }
    /// An analytics text sent to the platform layer in this run.
    bool Sent(const std::string& text) {
        for (const auto& call : StandIn().Calls())
            if (std::find(call.args.begin(), call.args.end(), text) != call.args.end()) return true;
        return false;
    }
    // Press and release are both queued before the frames run, so they reach the game as one tap.
    void Tap() {
        app_->Events().InjectPointerDown({640, 360});
        app_->Events().InjectPointerUp({640, 360});
        Frames(2);
    }
    void Back() {
        app_->Events().InjectBack();
        Frames(2);
    }
    /// Claims the box's reward in the menu's reward pop-up, where the menu has one, and lets its show run.
    void ClaimReward() {
        MenuUIManager* menu = MenuUIManager::Instance();
        engine::Node* node = menu ? menu->GetNode().Find("RewardPanel") : nullptr;
        RewardPopup* popup = node ? node->Get<RewardPopup>() : nullptr;
        if (popup && popup->IsActive()) {
            Run(1.0f);
            popup->OnClickGetReward();
        }
        Run(3.0f);
    }
};

// Checks the shipped tables, not a sample. Different parts of the code read a group's key count
// from different rows, so the rows must agree or the box and the counter would ask for different
// numbers.
TEST_F(GiftTest, EveryRestaurantsGroupsAskForKeysAndEndOnAnAwardTheGameCanPay) {
    Enter();
    for (int shop = 1; shop <= 7; ++shop) {
        SCOPED_TRACE(shop);
        const GameData::List<Chapter>& rows = GameData::Instance().GetChapter(shop);
        ASSERT_FALSE(rows.empty());
        for (auto [group, keys] : Groups(shop)) {
            SCOPED_TRACE(group);
            EXPECT_GT(keys, 0);
            const GameData::List<Chapter> groupRows = GameData::Instance().GetChapterList(shop, group);
            // The first row, the first order-1 row and the last row are read for the same count.
            EXPECT_EQ(groupRows.front()->NeedKey, keys);
            EXPECT_EQ(groupRows.back()->NeedKey, keys);
            const std::string& award = groupRows.back()->Award;
            // The value -1 is accepted as it stands, and any other award must be one that
            // GiftBoxes knows how to pay.
            EXPECT_TRUE(award == "-1" || GiftBoxes::HasReward(award)) << award;
        }
        // The keys of the whole restaurant are the keys of its last box.
        EXPECT_EQ(GiftBoxes::KeysUpToGroup(shop, LastGroup(shop)), Map::NeedKeys(shop));
        // Asking for a group beyond the last adds nothing. This matters because opening the last
        // box raises the open group to one past the end.
        EXPECT_EQ(GiftBoxes::KeysUpToGroup(shop, LastGroup(shop) + 1), Map::NeedKeys(shop)) << "past the last group";
    }
    EXPECT_EQ(GameManager::Instance().DevelopedShops(), 7) << "every restaurant of the build is developed";
}

// The count is a running total: group 0 needs nothing, and group 3 needs the keys of groups 1, 2
// and 3 together. The keys are not spent on the earlier boxes.
TEST_F(GiftTest, TheBoxOfAGroupAsksForTheKeysOfEveryGroupUpToIt) {
    Enter();
    const std::map<int, int> groups = Groups(1);
    ASSERT_GE(groups.size(), 3u);
    EXPECT_EQ(GiftBoxes::KeysUpToGroup(1, 0), 0);
    EXPECT_EQ(GiftBoxes::KeysUpToGroup(1, 1), groups.at(1));
    EXPECT_EQ(GiftBoxes::KeysUpToGroup(1, 3), groups.at(1) + groups.at(2) + groups.at(3));
}

// A key on its way shows the old and the new count on two lines, shifted so that the old one is
// visible: with 5 keys the text is "4\n5" at -15.6. Both the restaurant and the level must be set
// for that, otherwise the plain "5" stays at 0.
TEST_F(GiftTest, TheCounterRollsInAKeyOnlyInTheRestaurantThatEarnedIt) {
    Enter(3);
    GameManager& game = GameManager::Instance();
    const struct {
        const char* what;
        int collectionShop, collectionKey;
        std::string text;
        float y;
    } cases[] = {
        {"no key waiting", 0, 0, "5", 0},
        {"a key of this restaurant", 2, 4, "4\n5", -15.6f},
        {"a key of another restaurant", 3, 4, "5", 0},
        {"a restaurant but no level", 2, 0, "5", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        game.CollectionShop = c.collectionShop;
        game.CollectionKey = c.collectionKey;
        const GiftBoxes::Counter counter = GiftBoxes::CounterFor(5, GiftBoxes::KeyArriving(2));
        EXPECT_EQ(counter.text, c.text);
        EXPECT_FLOAT_EQ(counter.y, c.y);
    }
    // The look follows from comparing the two numbers: below is Waiting, equal is Ready and above
    // is Unchanged.
    EXPECT_EQ(GiftBoxes::LookFor(3, 5), GiftBoxes::Look::Waiting);
    EXPECT_EQ(GiftBoxes::LookFor(5, 5), GiftBoxes::Look::Ready);
    EXPECT_EQ(GiftBoxes::LookFor(6, 5), GiftBoxes::Look::Unchanged);
}

// Opening a box moves the open group on by one in each case. The next restaurant opens only when
// this one is the newest and all its keys are earned, so finishing restaurant 1 with three open
// changes nothing, and finishing restaurant 7 of 7 reports coming soon and stays at 7.
TEST_F(GiftTest, OpeningABoxRaisesTheGroupAndTheLastKeysOfTheNewestRestaurantOpenTheNext) {
    const struct {
        const char* what;
        int opened;
        int shop;
        bool everyKey;  ///< every key of the newest restaurant earned, else only up to the opened group
        bool lastBox;
        bool finished, comingSoon;
        int openedAfter;
    } cases[] = {
        {"the last box of the newest restaurant", 1, 1, true, true, true, false, 2},
        {"a middle box of the newest restaurant", 2, 2, false, false, false, false, 2},
        {"the last box of an older restaurant", 3, 1, true, true, false, false, 3},
        {"the last box of the last restaurant", 7, 7, true, true, true, true, 7},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(c.opened, 7, [&] {
            // The box is worked out again inside the callback, because the tables are read there
            // after Enter has started the app.
            const int box = c.lastBox ? LastGroup(c.shop) : 1;
            EarnKeys(c.shop, c.everyKey ? LastGroup(c.shop) : box, box);
        });
        const int box = c.lastBox ? LastGroup(c.shop) : 1;
        const GiftBoxes::Opened opened = GiftBoxes::SaveOpened(c.shop, box);
        EXPECT_EQ(opened.group, box + 1);
        EXPECT_EQ(Player().GetUnLockGroup(c.shop), box + 1);
        EXPECT_EQ(opened.restaurantFinished, c.finished);
        EXPECT_EQ(opened.comingSoon, c.comingSoon);
        EXPECT_EQ(GameManager::Instance().OpenedShop(), c.openedAfter);
        Kill();
    }
}

// The third argument is the cursor the caller already has. With no key in the group it is replaced
// by the level of the first row that can give a key, and with a key it is returned unchanged, even
// when it is -1.
TEST_F(GiftTest, TheCollectButtonLeadsToTheFirstKeyLevelOnlyWhileTheGroupHasNoKey) {
    Enter();
    const Chapter* firstKey = nullptr;
    for (const Chapter* row : GameData::Instance().GetChapterList(1, 1))
        if (!firstKey && row->CanGetkey != -1) firstKey = row;
    ASSERT_NE(firstKey, nullptr);
    EXPECT_EQ(GiftBoxes::CollectCursor(1, 1, 3), firstKey->Level);
    Player().SetGroupKey(1, 1, 1);
    EXPECT_EQ(GiftBoxes::CollectCursor(1, 1, 3), 3);
    EXPECT_EQ(GiftBoxes::CollectCursor(1, 1, -1), -1) << "no cursor is chosen for a group with a key";
}

// The reward and the raised group have to be saved in one step. If the group were saved later, a
// quit between the two would leave the box ready to be opened and paid again.
TEST_F(GiftTest, TheBoxPaysAndSavesTheNextGroupTogetherSoThatAQuitCannotPayTwice) {
    Enter(1, 7, [this] {
        EarnKeys(1, 1, 1);
        // Starting from 0 makes the gold after the restart equal to what the box paid.
        Player().PlayerGold = 0;
    });
    GameManager::Instance().SetShopLevel(1);
    ShopInfoPanel* info = ShopInfoPanel::Instance();
    ASSERT_NE(info, nullptr);
    info->InitInfoPanel(1, false, false, GameType::NormalGame, false);
    Run(1.5f);
    // Makes sure that the box is full before it is opened, since the rest of the test depends on
    // it.
    ASSERT_EQ(info->keyCount, info->groupkey);
    info->OpenGiftBoxPackage();
    // The box opens (0.9 s) and the panel pops down (0.3 s): the reward is handed out with the next group.
    Run(1.3f);
    const auto award = RewardPopup::ParseReward(GiftBoxes::GroupAward(1, 1));
    ASSERT_FALSE(award.empty());
    // Gold has reward id 1. If the first entry is something else, the expected gold stays 0.
    const int coins = award.front().id == 1 ? award.front().count : 0;
    EXPECT_EQ(Player().GetUnLockGroup(1), 2) << "saved with the reward, before any claim";
    // Ends the run while the reward is still unclaimed, 0.1 s after the animations add up to 1.2
    // s.
    Kill();

    // Back in: the reward is paid once and the group stays raised, so the box of group 2 asks for more keys
    // than there are.
    Start(PlatformChoice::Android);
    EXPECT_EQ(Player().GetUnLockGroup(1), 2);
    EXPECT_EQ(Player().PlayerGold.Get(), coins);
    // The player has the keys of group 1, while the box of group 2 asks for those of groups 1 and
    // 2 together.
    EXPECT_LT(Player().GetAllKey(1), GiftBoxes::KeysUpToGroup(1, 2));
}

// One key is earned in group 1 of restaurant 1, and the two cases differ in which restaurant the
// waiting key is marked for. A key of restaurant 2 must stay waiting while the list of restaurant
// 1 is open.
TEST_F(GiftTest, AWonKeyFliesIntoTheBoxOfItsOwnRestaurantAndRollsTheCounter) {
    const struct {
        const char* what;
        int earnedIn;
        bool flies;
    } cases[] = {{"a key of this restaurant", 1, true}, {"a key of another restaurant", 2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Enter(2, 7, [this] {
            Player().SetFinishOrde(1, 1, 3);
            Player().SetGroupKey(1, 1, 1);
        });
        GameManager& game = GameManager::Instance();
        game.CollectionShop = c.earnedIn;
        game.CollectionKey = 1;
        game.SetShopLevel(1);
        ShopInfoPanel* info = ShopInfoPanel::Instance();
        info->InitInfoPanel(1, false, false, GameType::NormalGame, false);
        Run(0.5f);
        engine::Text& counter = *info->groupKey;
        // Before the key lands the counter still shows the old count above the new one, 0 over 1.
        // Without a flight it shows 1 from the start.
        EXPECT_EQ(counter.GetText(), c.flies ? "0\n1" : "1");
        Run(1.2f);
        // At about 1.7 s the waiting key is already cleared while its node is still flying, so
        // opening the panel again would not start a second flight.
        EXPECT_EQ(game.CollectionKey, c.flies ? 0 : 1) << "the flight takes the key once";
        EXPECT_EQ(info->GetNode().Find("LevelKey") != nullptr, c.flies) << "the key is on its way";
        Run(2.5f);
        // By about 4.2 s the key has landed and its node is gone, the counter has rolled on to the
        // new number, and the mask that covers the panel during the flight is off.
        EXPECT_EQ(info->GetNode().Find("LevelKey"), nullptr);
        EXPECT_NEAR(counter.GetNode().LocalPosition().y, c.flies ? GiftBoxes::CounterRolledY : 0, 0.01f);
        EXPECT_FALSE(info->infoMask->ActiveSelf());
        Kill();
    }
}

// No restaurant follows the seventh, so the notice takes the place of the unlock celebration and
// the opened count stays at 7. The open group is still raised past the end and the finish is still
// reported.
TEST_F(GiftTest, TheLastBoxOfTheLastRestaurantShowsTheComingSoonNotice) {
    Enter(7, 7, [this] { EarnKeys(7, LastGroup(7), LastGroup(7)); });
    GameManager::Instance().SetShopLevel(7);
    ShopInfoPanel* info = ShopInfoPanel::Instance();
    info->InitInfoPanel(1, false, false, GameType::NormalGame, false);
    Run(1.5f);
    info->OpenGiftBoxPackage();
    // Waits out the 0.9 s opening and the 0.3 s pop-down, so that the reward pop-up is there for
    // ClaimReward.
    Run(1.4f);
    ClaimReward();
    EXPECT_FALSE(info->IsOpen());
    EXPECT_TRUE(PleaseExpectPanel::Instance()->IsActive());
    EXPECT_FALSE(UnlockHintPanel::Instance()->IsActive());
    EXPECT_EQ(GameManager::Instance().OpenedShop(), 7);
    EXPECT_EQ(Player().GetUnLockGroup(7), LastGroup(7) + 1);
    EXPECT_TRUE(Sent("FinishHouse_07"));
}

// Nothing left means that every level is finished and the open group is one past the last. From
// restaurant 1 with two open the button goes to 2, and from 7 it has nowhere to go and shows the
// same list again.
TEST_F(GiftTest, WithNothingLeftTheChallengeButtonMovesOnToTheNextRestaurant) {
    const struct {
        int shop, opened;
        int shopAfter;
    } cases[] = {{1, 2, 2}, {7, 7, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shop);
        Enter(c.opened, 7, [&] {
            EarnKeys(c.shop, LastGroup(c.shop), LastGroup(c.shop) + 1);
            for (const Chapter* row : GameData::Instance().GetChapter(c.shop))
                Player().SetFinishOrde(c.shop, row->Level, 3);
        });
        GameManager::Instance().SetShopLevel(c.shop);
        ShopInfoPanel* info = ShopInfoPanel::Instance();
        info->InitInfoPanel(1, false, false, GameType::NormalGame, false);
        Run(1.5f);
        info->OnChallengeClick();
        Run(1.0f);
        EXPECT_EQ(GameManager::Instance().ShopLevel(), c.shopAfter);
        EXPECT_TRUE(info->IsOpen()) << "the next restaurant's level list, or this one's again at the last";
        EXPECT_FALSE(UnlockShopPanel::Instance()->IsActive());
        Kill();
    }
}

// Restaurant 5 is locked behind the keys of restaurant 4, so the pop-up shows the 2 keys earned
// there against the full need of restaurant 4. Its button leads to restaurant 3, the newest one
// open, not to 4.
TEST_F(GiftTest, TheLockedPopUpCountsTheKeysOfTheRestaurantBeforeAndLeadsToTheNewestOne) {
    Enter(3, 7, [this] { Player().SetGroupKey(4, 1, 2); });
    UnlockShopPanel* popup = UnlockShopPanel::Instance();
    ASSERT_NE(popup, nullptr);
    popup->InitUnlockPanel(5);
    Run(0.4f);
    EXPECT_EQ(popup->keyCount->GetText(), fmt::format("<color=#FF7D6B>2</color>/{}", Map::NeedKeys(4)));
    EXPECT_EQ(popup->keyReward->GetText(), GameData::Instance().GetLanguage(UnlockShopPanel::KeyRewardText));

    // The back key closes it; a second press at once is not taken by anyone.
    Back();
    Frames(1);
    Back();
    Run(0.5f);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_FALSE(StandIn().WasCalled("GameEscapeClick")) << "the second press came too soon to ask to leave";

    // Set away from 3, so that the button has to change it for the check below to pass.
    GameManager::Instance().SetShopLevel(1);
    popup->InitUnlockPanel(5);
    Run(0.4f);
    popup->btnCollect->onClick.Invoke();
    // A single frame catches the overlap, with the info panel open and the pop-up still shrinking.
    // Both use the same mask, so the closing pop-up must not switch it off under the info panel.
    Frames(1);
    EXPECT_EQ(GameManager::Instance().ShopLevel(), 3);
    ShopInfoPanel* info = ShopInfoPanel::Instance();
    EXPECT_TRUE(info->IsOpen()) << "the info panel opens while the pop-up still shrinks";
    EXPECT_TRUE(popup->IsActive());
    EXPECT_TRUE(GameMaskPanel::Instance()->GetNode().ActiveSelf());
    Run(0.5f);
    EXPECT_FALSE(popup->IsActive());
    EXPECT_TRUE(GameMaskPanel::Instance()->GetNode().ActiveSelf()) << "the mask stays for the info panel";
}

// The celebration is for the newest open restaurant, here 3. It ignores a tap at 1.0 s, and by
// about 1.8 s the reveal is over and Clickable is set, so the second tap closes it and opens the
// level list.
TEST_F(GiftTest, TheCelebrationClosesOnlyAfterTheRevealAndOpensTheNewRestaurant) {
    Enter(3);
    UnlockHintPanel* celebration = UnlockHintPanel::Instance();
    ASSERT_NE(celebration, nullptr);
    celebration->Init();
    EXPECT_EQ(GameManager::Instance().ShopLevel(), 3);
    Run(1.0f);
    Tap();
    EXPECT_TRUE(celebration->IsActive()) << "a tap before the reveal only plays the close sound";
    Run(0.8f);
    EXPECT_TRUE(celebration->Clickable);
    EXPECT_EQ(celebration->shopName->GetText(),
              GameData::Instance().GetLanguage(GameData::Instance().GetShopData(3)->name_id));
    Tap();
    Run(0.4f);
    EXPECT_FALSE(celebration->IsActive());
    EXPECT_TRUE(ShopInfoPanel::Instance()->IsOpen());

    // Opening restaurant 3 reports restaurant 2 as finished and 3 as started. The attribution
    // table begins with restaurant 2, so restaurant 3 uses index 1.
    EXPECT_TRUE(Sent("FinishHouse_02"));
    EXPECT_TRUE(Sent("StartHouse_03"));
    EXPECT_TRUE(StandIn().WasCalled("CustomEvent", {AdjustToken::RestaurantUnlocked[1].event, "0"}));
}

// The analytics texts are still sent for restaurant 6, but it has no attribution tokens. The loop
// goes through the whole table, so a token of another restaurant sent by mistake would be found
// too.
TEST_F(GiftTest, TheCelebrationOfALateRestaurantSendsNoAttribution) {
    Enter(6);
    UnlockHintPanel::Instance()->Init();
    Run(2.0f);
    EXPECT_TRUE(Sent("FinishHouse_05"));
    EXPECT_TRUE(Sent("StartHouse_06"));
    for (const AdjustToken::Pair& tokens : AdjustToken::RestaurantUnlocked) {
        EXPECT_FALSE(Sent(tokens.event));
        EXPECT_FALSE(Sent(tokens.once));
    }
}

}  // namespace
