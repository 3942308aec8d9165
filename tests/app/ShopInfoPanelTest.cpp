// The restaurant info panel on the real menu scene and the shipped tables: which level the path opens on, the
// stars and key marks of the level buttons, the automatic pass of a group without a gift, the challenge button,
// the start of a level and the back key.
#include "engine/scene/Node.h"
#include "engine/scene/SceneBuilder.h"
#include "engine/ui/Button.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "foundation/startup/SceneName.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/ButtonScaleTweener.h"
#include "menu/GameMaskPanel.h"
#include "menu/MenuUIManager.h"
#include "restaurant_info/LVItemControl.h"
#include "restaurant_info/ShopInfoPanel.h"
#include "restaurant_info/TargetItem.h"
#include "tests/platform_bridge/BridgeFixture.h"

#include <cmath>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

using namespace ladle;

namespace {

// Drives the restaurant info panel on the loaded menu as a player would, then reads back the
// cursor, the level buttons and the saved progress. The usual order is Enter, then Progress and
// the group keys, then Open, because opening works out the path from the saved progress. The
// cursor lives in GameManager's Checkpoint, which the panel shares with the start of a level.
// Tests that open the panel several times call Close in between, and Reset when old progress would
// get in the way.
class ShopInfoPanelTest : public bridgetest::BridgeTest {
protected:
    /// The menu of a player with `opened` restaurants open; nothing is open over the map yet.
    void Enter(int opened = 1) {
        Start(PlatformChoice::Android);
        GameManager& game = GameManager::Instance();
        game.SetDevelopedShops(7);
        game.SetOpenedShop(opened);
        Player().IsAgreenPrivacyPolicy = true;
        app_->Scenes().Load("002-GameMenu");
        Frames(3);
        Run(0.5f);
        // Fetched after the load, since the panel comes with the menu scene; `info` is null before
        // this.
        info = ShopInfoPanel::Instance();
        ASSERT_NE(info, nullptr);
    }
    /// Finished orders by level of restaurant `shop`, and its opened level.
    void Progress(int shop, std::initializer_list<std::pair<int, int>> finished, int openedLevel) {
        // Overwrites only the levels listed. Others keep their earlier count, so a table of cases
        // within one game needs Reset first.
        for (auto [level, orders] : finished)
            Player().SetFinishOrde(shop, level, orders);
        Player().SetOpenedLv(shop, openedLevel);
    }
    /// Restaurant `shop` as never played.
    void Reset(int shop) {
        // Groups count from 1, so a restaurant never played still has group 1 unlocked, while its
        // opened level is 0.
        for (int level = 1; level <= 18; ++level)
            Player().SetFinishOrde(shop, level, 0);
        for (int group = 1; group <= 4; ++group)
            Player().SetGroupKey(shop, group, 0);
        Player().SetUnLockGroup(shop, 1);
        Player().SetOpenedLv(shop, 0);
    }
    void Close() {
        info->OnCloseClick();
        Run(0.5f);
    }
    void Open(int shop) {
        // The restaurant is chosen here and not through the arguments of InitInfoPanel, so this
        // has to come first.
        GameManager::Instance().SetShopLevel(shop);
        info->InitInfoPanel(1, false, false, GameType::NormalGame, false);
        Run(0.6f);
    }
    // Null when the path has no button for the level, as with levels of a group that is not
    // unlocked yet. Tests that use the result directly must have unlocked its group.
    LVItemControl* Button(int level) {
        engine::Node* node = info->GetLevenTarget(level);
        return node ? node->Get<LVItemControl>() : nullptr;
    }
    // A level number while the path is shown, or -1 when nothing is left to play. Starting a level
    // overwrites it with the id of the chapter row, so read it as a level only before that.
    int Cursor() { return GameManager::Instance().Checkpoint; }
    /// Whether the whole plate of `level`'s button lies inside the path's view.
    bool InView(int level) {
        const engine::Node* button = info->GetLevenTarget(level);
        const engine::Node* content = info->scrollRectContent.Get();
        if (!button || !content || !content->Parent()) return false;
        // Positions fall below zero going down the path, and the content's y grows as it scrolls.
        // A button at -500 with the content scrolled by 300 has its centre 200 below the top of
        // the view; with a half height of 50 it needs the view to reach at least 250.
        const float fromTop = -button->LocalPosition().y - content->AnchoredPosition().y;
        const float half = button->Size().y / 2;
        return fromTop - half >= 0 && fromTop + half <= content->Parent()->Size().y;
    }
    bool Shown(const engine::Node* node) { return node && node->ActiveSelf(); }
    /// A table row changed for one test; the loaded tables are restored when the game starts again.
    Chapter& Row(int shop, int level, int orde) {
        // Matches level and order together and hands out the loaded row itself, so a change to it
        // is what the panel reads at the next opening. A missing row throws, which stops the test
        // at the wrong lookup.
        for (const Chapter* row : GameData::Instance().GetChapter(shop))
            if (row->Level == level && row->Orde == orde) return const_cast<Chapter&>(*row);
        throw std::runtime_error("no such row");
    }
    void Back() {
        // Two frames let the key be handled, but not the pop-down; callers run on for a while
        // before they check whether the panel closed.
        app_->Events().InjectBack();
        Frames(2);
    }

    ShopInfoPanel* info = nullptr;
};

// Restaurant 1: groups of levels 1-6, 7-12 and 13-18, needing 7, 7 and 8 keys.
TEST_F(ShopInfoPanelTest, ThePathOpensOnTheNextThingToDo) {
    struct Case {
        const char* what;
        std::initializer_list<std::pair<int, int>> finished;
        int opened;
        int unlockedGroup;
        std::initializer_list<std::pair<int, int>> keys;  ///< group, keys won
        int cursor;
    };
    // Group 1 needs 7 keys. With 2 keys the path goes to level 2, the first with a key order still
    // open. With exactly 7 it goes to level 6 beside the box, although level 3 is unfinished. With
    // 9 the box no longer draws the cursor, and level 3 is the first short of three orders.
    const Case cases[] = {
        {"a fresh restaurant: its first level", {}, 0, 1, {}, 1},
        {"keys short, every first order played: the first open key order",
         {{1, 3}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}},
         6,
         1,
         {{1, 2}},
         2},
        {"keys complete: the level beside the gift box", {{1, 3}, {2, 3}, {3, 1}}, 6, 1, {{1, 7}}, 6},
        {"more keys than needed: the first level not fully played", {{1, 3}, {2, 3}}, 6, 1, {{1, 9}}, 3},
    };
    Enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one game, so progress from the case before would move the cursor.
        Reset(1);
        Progress(1, c.finished, c.opened);
        Player().SetUnLockGroup(1, c.unlockedGroup);
        for (auto [group, keys] : c.keys)
            Player().SetGroupKey(1, group, keys);
        Open(1);
        EXPECT_EQ(Cursor(), c.cursor);
        ASSERT_NE(Button(c.cursor), nullptr);
        EXPECT_TRUE(Shown(Button(c.cursor)->select.Get())) << "the cursor's button is selected";
        EXPECT_EQ(info->SelectedItemControl(), Button(c.cursor));
        EXPECT_TRUE(Shown(info->levelInfo.Get()));
        EXPECT_EQ(info->levelItems.size(), 6u) << "one button a level of the unlocked group";
        // The saved opened level was 0, and opening the panel raises it to 1.
        if (c.opened == 0) {
            EXPECT_EQ(Player().GetOpenedLv(1), 1) << "the first level counts as opened";
        }
        Close();
    }
}

TEST_F(ShopInfoPanelTest, EveryBoxOpenedAndEveryLevelPlayedShowsTheFullScoreHint) {
    Enter();
    for (int level = 1; level <= 18; ++level)
        Player().SetFinishOrde(1, level, 3);
    Player().SetOpenedLv(1, 18);
    // One past the last group, 3, which stands for every box having been opened; that is why no
    // gift box is shown below.
    Player().SetUnLockGroup(1, 4);
    Player().SetGroupKey(1, 1, 7);
    Player().SetGroupKey(1, 2, 7);
    Player().SetGroupKey(1, 3, 8);
    Open(1);
    EXPECT_EQ(Cursor(), -1);
    EXPECT_EQ(info->levelItems.size(), 18u);
    EXPECT_FALSE(Shown(info->giftBox.Get()));
    EXPECT_FALSE(Shown(info->levelInfo.Get()));
    EXPECT_TRUE(Shown(info->fullScale.Get()));
    // 18 levels with three orders each give 54 stars.
    EXPECT_EQ(info->shopStarProgress->GetText(), "54/54");
}

TEST_F(ShopInfoPanelTest, LevelButtonsShowStarsKeysAndLocks) {
    Enter();
    // Level 3 earns its key at order 2, level 4 at order 3, level 5 at order 2.
    Progress(1, {{1, 3}, {2, 2}, {3, 1}, {5, 2}}, 5);
    Player().SetGroupKey(1, 1, 9);  // spare keys: the path stays on the opened levels
    Open(1);
    struct Star {
        bool shown;
        float x, y, degrees;
    };
    // Copies the star nodes' state into plain values, so the three layouts can be compared side by
    // side.
    auto stars = [&](int level) {
        std::vector<Star> out;
        for (const auto& star : Button(level)->mStarPanel->Children())
            out.push_back(
                {star->ActiveSelf(), star->LocalPosition().x, star->LocalPosition().y, star->LocalRotation()});
        return out;
    };
    // The layout depends on the number of stars: three sit at -32, 0 and 32, while two move in to
    // -18 and 18 and are raised by 5, not just the first two places of three.
    const std::vector<Star> three = stars(1), two = stars(2), one = stars(3);
    ASSERT_EQ(three.size(), 3u);
    EXPECT_TRUE(three[0].shown && three[1].shown && three[2].shown);
    EXPECT_FLOAT_EQ(three[0].x, -32);
    EXPECT_FLOAT_EQ(three[1].x, 0);
    EXPECT_FLOAT_EQ(three[2].x, 32);
    EXPECT_FLOAT_EQ(three[2].degrees, 15);
    EXPECT_TRUE(two[0].shown && two[1].shown && !two[2].shown);
    EXPECT_FLOAT_EQ(two[0].x, -18);
    EXPECT_FLOAT_EQ(two[1].x, 18);
    EXPECT_FLOAT_EQ(two[0].y, 5);
    EXPECT_FLOAT_EQ(two[0].degrees, -15);
    EXPECT_TRUE(one[0].shown && !one[1].shown);

    EXPECT_FALSE(Shown(Button(1)->key.Get())) << "every key of level 1 won";
    // The mark depends on whether a key order still lies ahead, not on the level having one. Level
    // 3 has one order finished and its key at order 2, so it shows; level 5 has two finished and
    // its key at order 2, so it does not.
    EXPECT_TRUE(Shown(Button(3)->key.Get())) << "a key still to win at order 2";
    EXPECT_TRUE(Shown(Button(4)->key.Get())) << "level 4's key is at order 3";
    EXPECT_FALSE(Shown(Button(5)->key.Get())) << "level 5's only key was won at order 2";
    EXPECT_FALSE(Shown(Button(5)->mUnlock.Get()));
    EXPECT_TRUE(Button(5)->mSelect->Interactable());

    EXPECT_TRUE(Shown(Button(6)->mUnlock.Get())) << "a level past the opened one is locked";
    EXPECT_EQ(Button(6)->mUnlock->Find("Num")->Get<engine::Text>()->GetText(), "6") << "its number under the lock";
    EXPECT_FALSE(Shown(Button(6)->mStarPanel.Get()));
    // The opened level is 5, so 6 is the first locked one: the lock takes the place of the stars
    // and the button cannot be tapped.
    EXPECT_FALSE(Button(6)->mSelect->Interactable());
}

TEST_F(ShopInfoPanelTest, ThePathWindsThroughTheViewAndCentresTheCursorWithinItsEnds) {
    Enter();
    for (int level = 1; level <= 18; ++level)
        Player().SetFinishOrde(1, level, 3);
    Player().SetUnLockGroup(1, 3);
    Player().SetGroupKey(1, 1, 7);
    Player().SetGroupKey(1, 2, 7);
    Player().SetGroupKey(1, 3, 9);  // spare keys: the cursor is the first level not fully played
    // The cursor at the path's start, halfway and at its end before the box.
    for (int cursor : {1, 9, 18}) {
        Player().SetOpenedLv(1, 18);
        // Clearing a single level makes it the first not fully played, which puts the cursor
        // there.
        Player().SetFinishOrde(1, cursor, 0);
        Close();
        Open(1);
        ASSERT_EQ(Cursor(), cursor);
        EXPECT_TRUE(InView(cursor)) << cursor;
        const engine::Node& content = *info->scrollRectContent;
        // The furthest the content can scroll: its height less the height of the view. Centring
        // level 1 or 18 exactly could ask for a position outside this range, so the path has to
        // stop at its ends.
        const float room = content.Size().y - content.Parent()->Size().y;
        EXPECT_GE(content.AnchoredPosition().y, 0) << cursor << ": not scrolled past the top";
        EXPECT_LE(content.AnchoredPosition().y, room + 0.5f) << cursor << ": nor past the end";
        // Restored for the next pass; with level 1 left at 0, the path would open on 1 again and
        // not on 9.
        Player().SetFinishOrde(1, cursor, 3);
    }

    ASSERT_EQ(info->levelItems.size(), 18u);
    const engine::Node& box = *info->giftBox;
    ASSERT_TRUE(Shown(&box));
    std::vector<const engine::Node*> stops;
    for (int level = 1; level <= 18; ++level)
        stops.push_back(info->GetLevenTarget(level));
    // The box is the last stop after the 18 buttons, so it takes part in the spacing checks and
    // ends the last trail.
    stops.push_back(&box);
    const float width = info->scrollRectContent->Size().x;
    for (size_t i = 0; i < stops.size(); ++i) {
        const engine::vec2 at = stops[i]->LocalPosition();
        // x is measured from the middle of the content, hence half the width on either side, while
        // y runs down from its top.
        EXPECT_LE(std::fabs(at.x) + stops[i]->Size().x / 2, width / 2) << "stop " << i << " inside the view";
        EXPECT_LE(-at.y + stops[i]->Size().y / 2, info->scrollRectContent->Size().y)
            << "stop " << i << " inside the content";
        // Compares each pair of stops, not only neighbours, because a winding path can come back
        // close to an earlier stop.
        for (size_t j = i + 1; j < stops.size(); ++j)
            EXPECT_GE(glm::length(at - engine::vec2(stops[j]->LocalPosition())), 140) << i << " and " << j;
    }
    // Dots lead from each button to the next stop, the last one's to the box.
    auto dots = [](const engine::Node* button) {
        int n = 0;
        // Counts only the dots switched on, since a trail may hold dots that are not in use.
        for (const auto& dot : button->Find("Trail")->Children())
            n += dot->ActiveSelf();
        return n;
    };
    // Stops before the box, which leads nowhere.
    for (size_t i = 0; i + 1 < stops.size(); ++i)
        EXPECT_GE(dots(stops[i]), 2) << "level " << i + 1;
}

TEST_F(ShopInfoPanelTest, AChosenLevelShowsItsNameStarsAndKeys) {
    Enter();
    Progress(1, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 1}}, 5);
    Player().SetGroupKey(1, 1, 9);
    Open(1);
    ASSERT_EQ(Cursor(), 5);
    EXPECT_TRUE(InView(5)) << "the path scrolled to level 5";
    // One order of level 5 is finished, so the next to play is order 2; the single lit star and
    // the single line follow from the same count.
    EXPECT_EQ(info->levelTxt->GetText(), "Level 5-2");
    auto lit = [&](int i) { return Shown(info->starts[i]->GetNode().Find("Star")); };
    EXPECT_TRUE(lit(0));
    EXPECT_FALSE(lit(1));
    EXPECT_TRUE(Shown(&info->lines[0]->GetNode()));
    EXPECT_FALSE(Shown(&info->lines[1]->GetNode()));
    // Level 5 earns its key at order 2: only that order's mark shows.
    EXPECT_FALSE(Shown(&info->keys[0]->GetNode()));
    EXPECT_TRUE(Shown(&info->keys[1]->GetNode()));
    EXPECT_FALSE(Shown(&info->keys[2]->GetNode()));

    // Tapping another level moves the selection and the info to it.
    Button(2)->mSelect->onClick.Invoke();
    // A fully played level has no next order, so the panel shows the full-score hint for it.
    EXPECT_TRUE(Shown(info->fullScale.Get())) << "level 2 is fully played";
    EXPECT_FALSE(Shown(Button(5)->select.Get()));
    EXPECT_TRUE(Shown(Button(2)->select.Get()));
}

TEST_F(ShopInfoPanelTest, AGroupWithoutAGiftIsPassedBeforeItsKeysAreCounted) {
    Enter();
    // The gift belongs to the last order of the group's last level, level 6 order 3 for group 1,
    // and "-1" means none. It has to be changed before Open, which is when the group is passed.
    Row(1, 6, 3).Award = "-1";
    Progress(1, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}}, 6);
    Player().SetGroupKey(1, 1, 7);
    Open(1);
    EXPECT_EQ(Player().GetUnLockGroup(1), 2);
    EXPECT_EQ(info->levelItems.size(), 12u) << "the next group's buttons come without opening a box";
    // The box of group 2 needs 14 keys in all: 7 are owned, so the path leads into group 2, not to a box that
    // would open without them.
    EXPECT_EQ(info->groupkey, 14);
    // Needed keys add up over the groups, 7 + 7 = 14, and are compared with all keys owned in the
    // restaurant. Comparing the 7 owned with group 2's own 7 would put the cursor at its box,
    // level 12.
    EXPECT_EQ(info->keyCount, 7);
    EXPECT_EQ(Cursor(), 7);
    EXPECT_TRUE(Shown(info->giftBox.Get()));

    // The last group is never passed this way.
    Row(1, 18, 3).Award = "-1";
    Player().SetUnLockGroup(1, 3);
    // Together with group 1 this makes 7 + 7 + 8 = 22 keys, enough for the last box, so a shortage
    // of keys is not what keeps the group at 3.
    Player().SetGroupKey(1, 2, 7);
    Player().SetGroupKey(1, 3, 8);
    Close();
    Open(1);
    EXPECT_EQ(Player().GetUnLockGroup(1), 3);
}

TEST_F(ShopInfoPanelTest, ChallengeLooksForKeysInTheRestaurantOnShow) {
    // Two restaurants are open but restaurant 1 is on show, so a search in the newest one would
    // not find level 5.
    Enter(2);
    // Restaurant 2 has barely begun; restaurant 1 still has key orders open at level 5.
    Progress(2, {}, 1);
    Progress(1, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 1}}, 6);
    Player().SetGroupKey(1, 1, 5);
    Open(1);
    info->ShowInfo(nullptr);
    // Levels 1 to 4 are fully played and level 5 has one order finished with its key at order 2,
    // which makes it the first level with a key to win.
    info->btnChallenge->onClick.Invoke();
    EXPECT_EQ(Cursor(), 5);
    EXPECT_TRUE(Shown(Button(5)->select.Get()));
    EXPECT_TRUE(Shown(info->levelInfo.Get()));
}

TEST_F(ShopInfoPanelTest, TargetIconsShowTheOrderToPlayAndOneHintAtATime) {
    Enter();
    // Level 6 order 3 runs on a clock with an extra target; level 9 order 2 counts customers with one; level 1
    // order 1 has the main target alone.
    Progress(1, {{1, 0}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 2}, {7, 3}, {8, 3}, {9, 1}}, 12);
    Player().SetUnLockGroup(1, 2);
    Player().SetGroupKey(1, 1, 7);
    Player().SetGroupKey(1, 2, 9);
    Open(1);
    struct Case {
        int level;
        size_t icons;
        float scale;
        bool clock, extras;
    };
    // The finished counts above decide which order each level shows: two finished on level 6 give
    // order 3, one on level 9 gives order 2, none on level 1 gives order 1. Three icons shrink to
    // 0.9 while fewer keep full size.
    for (const Case& c : {Case{6, 3, 0.9f, true, true}, Case{9, 2, 1, false, true}, Case{1, 1, 1, false, false}}) {
        SCOPED_TRACE(c.level);
        Button(c.level)->SelectLevel();
        ASSERT_EQ(info->TargetItemCurrenShowlist.size(), c.icons);
        for (const auto& icon : info->TargetItemCurrenShowlist) {
            EXPECT_FLOAT_EQ(icon->GetNode().LocalScale().x, c.scale);
            // The pressed size follows the icon's own scale: 0.92 x 0.9 = 0.828. A fixed 0.92
            // would make a shrunken icon grow when pressed.
            EXPECT_FLOAT_EQ(icon->pressed.x, 0.92f * c.scale);
        }
        EXPECT_EQ(Shown(&info->TargetItem_Timer->GetNode()), c.clock);
        EXPECT_EQ(Shown(info->target_2.Get()), c.clock || c.extras);
    }
    // Reads the icon as the last case left it, so level 1 has to stay at the end of the list.
    EXPECT_EQ(info->TargetItem_1->txt_Hint->GetText(), "Earn 25 coins");

    // One hint at a time, and a tap anywhere else closes it.
    Button(6)->SelectLevel();
    engine::Node* first = info->TargetItem_1->trans_HintInfo.Get();
    engine::Node* second = info->TargetItem_Timer->trans_HintInfo.Get();
    info->TargetItem_1->btn_Self->onClick.Invoke();
    Run(0.4f);
    EXPECT_FLOAT_EQ(first->LocalScale().x, 1);
    info->TargetItem_Timer->btn_Self->onClick.Invoke();
    Run(0.4f);
    EXPECT_FLOAT_EQ(first->LocalScale().x, 0);
    EXPECT_FLOAT_EQ(second->LocalScale().x, 1);
    // The panel remembers the one open hint here, which is how the next tap knows what to close;
    // it goes back to null once nothing is open.
    EXPECT_EQ(info->selectTarget.Get(), second);
    app_->Events().InjectPointerDown({5, 5});
    Run(0.5f);
    app_->Events().InjectPointerUp({5, 5});
    Run(0.1f);
    EXPECT_FALSE(Shown(second));
    EXPECT_EQ(info->selectTarget.Get(), nullptr);
}

TEST_F(ShopInfoPanelTest, PlayWritesTheLevelAndLoadsTheRestaurant) {
    Enter(3);
    Progress(3, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 1}}, 7);
    Player().SetUnLockGroup(3, 2);
    Player().SetGroupKey(3, 1, 8);
    Player().SetGroupKey(3, 2, 9);
    GameManager& game = GameManager::Instance();
    // Cleared so that the check after the tap shows that play itself sets the type.
    game.GameType = GameType::None;
    Open(3);
    ASSERT_EQ(Cursor(), 7);
    info->beginBtn->onClick.Invoke();
    info->beginBtn->onClick.Invoke();  // a second tap while it pops down starts nothing more
    EXPECT_EQ(game.GameType, GameType::NormalGame);
    EXPECT_EQ(game.SelectLevel, 7);
    EXPECT_EQ(game.SelectOrde, 2);
    // From here Checkpoint holds the id of the row for level 7 order 2, no longer the level number
    // that Cursor read.
    EXPECT_EQ(game.Checkpoint, Row(3, 7, 2).ID);
    EXPECT_TRUE(StandIn().WasCalled("FireBaseCustomEvent", {"StartLevel_03_07_02", ""}));
    // The load has to fall between 0.7 and 0.9 seconds after the tap, so these two waits cannot be
    // lengthened freely.
    Run(0.7f);
    EXPECT_EQ(app_->Scenes().Current().Name(), "002-GameMenu") << "the pop-down and half a second first";
    Run(0.2f);
    // The target's name is checked and not the current scene, which makes this independent of how
    // far the load has come.
    EXPECT_EQ(SceneName::TargetScene, "004-GameShop3");
}

TEST_F(ShopInfoPanelTest, UpgradeTabsWaitForTheirLevelWhileOneRestaurantIsOpen) {
    // "Upgrade_item" asks for one finished order of restaurant 1's level 3.
    const struct {
        const char* what;
        int opened;
        int levelThree;
        bool tabs;
    } cases[] = {
        {"one restaurant, level 3 not yet won", 1, 0, false},
        {"one restaurant, level 3 won once", 1, 1, true},
        {"two restaurants, whatever the level", 2, 0, true},
    };
    Enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Changed with the menu already loaded, so the panel has to look at the number of open
        // restaurants at each opening.
        GameManager::Instance().SetOpenedShop(c.opened);
        // The opened level stays 3 throughout; only the finished orders of level 3 differ. The
        // last case sets them back to 0, so its tabs can come only from the second restaurant.
        Progress(1, {{1, 3}, {2, 3}, {3, c.levelThree}}, 3);
        Open(1);
        EXPECT_EQ(Shown(&info->btnShopFood->GetNode()), c.tabs);
        EXPECT_EQ(Shown(&info->btnShopItem->GetNode()), c.tabs);
        Close();
    }
}

TEST_F(ShopInfoPanelTest, TheTutorialFunnelCountsRestaurantOnesFirstOrders) {
    Enter();
    Progress(1, {{1, 3}, {2, 3}}, 3);
    Player().SetGroupKey(1, 1, 9);
    Open(1);
    // The event depends on the level and order started, so the test first makes sure that play
    // will start level 3, whose first order is next.
    ASSERT_EQ(Cursor(), 3);
    info->beginBtn->onClick.Invoke();
    EXPECT_TRUE(StandIn().WasCalled("FireBaseCustomEvent", {"New_19_Finish", ""}));
    EXPECT_FALSE(StandIn().WasCalled("FireBaseCustomEvent", {"New_22_Finish", ""}));
}

TEST_F(ShopInfoPanelTest, WithoutALifePlayOpensTheLivesPanelInstead) {
    Enter();
    // The lives panel of the level screens, over the info panel.
    std::unique_ptr<engine::Node> lives = app_->Builder().Instantiate("LivesPanel");
    lives->SetName("PhysicalPanel");
    engine::Node& livesPanel = info->GetNode().Parent()->Adopt(std::move(lives));
    livesPanel.SetSiblingIndex(info->GetNode().SiblingIndex() + 1);
    Frames(1);
    Progress(1, {{1, 3}}, 2);
    Open(1);
    // Taken away after the panel has opened, so it is the tap on play that has to notice it.
    Player().Life = 0;
    GameManager::Instance().Checkpoint = 2;
    info->beginBtn->onClick.Invoke();
    // Longer than a normal start needs before it leaves the menu, so the menu still being the
    // current scene below shows that no start was under way.
    Run(1.0f);
    EXPECT_TRUE(livesPanel.ActiveSelf());
    EXPECT_TRUE(info->IsOpen());
    EXPECT_TRUE(info->beginBtn->Interactable()) << "the start stays usable";
    // A start would have replaced this 2 with the id of a chapter row.
    EXPECT_EQ(GameManager::Instance().Checkpoint, 2) << "no order was chosen";
    EXPECT_EQ(app_->Scenes().Current().Name(), "002-GameMenu");
    // The back key is the lives panel's while it is open.
    Back();
    Run(0.5f);
    EXPECT_TRUE(info->IsOpen());
}

TEST_F(ShopInfoPanelTest, TheBackKeyClosesThePanelUnlessItMustWait) {
    Enter();
    Open(1);
    GameMaskPanel* mask = GameMaskPanel::Instance();
    ASSERT_NE(mask, nullptr);
    EXPECT_TRUE(mask->GetNode().ActiveSelf());
    // The mask sits directly beneath the panel, so it covers the map and the rest of the menu but
    // not the panel.
    EXPECT_EQ(mask->GetNode().SiblingIndex() + 1, info->GetNode().SiblingIndex());

    // While a box opens the blocker is up: the key waits, and a new opening takes the blocker away.
    info->infoMask->SetActive(true);
    Back();
    Run(0.5f);
    EXPECT_TRUE(info->IsOpen());
    info->InitInfoPanel(1, false, false, GameType::NormalGame, false);
    Run(0.6f);
    EXPECT_FALSE(Shown(info->infoMask.Get()));

    // Over the key-short window the key is the window's, not the whole panel's.
    info->unlockLevel->SetActive(true);
    Back();
    Run(0.5f);
    EXPECT_TRUE(info->IsOpen());
    // The test puts the window away itself, so that the next key press is meant for the panel.
    info->unlockLevel->SetActive(false);

    Run(0.4f);
    Back();
    Run(0.5f);
    EXPECT_FALSE(info->IsOpen());
    // Closing empties the list, whereas Hide keeps it for a later Show.
    EXPECT_TRUE(info->levelItems.empty()) << "the buttons went back to their pool";
    EXPECT_FALSE(StandIn().WasCalled("GameEscapeClick")) << "the key closed the panel, not the game";
}

TEST_F(ShopInfoPanelTest, HidingKeepsTheOpeningForAQuickBuy) {
    Enter();
    Progress(1, {{1, 3}}, 2);
    Open(1);
    GameMaskPanel* mask = GameMaskPanel::Instance();
    // Remembered so that hiding and showing can be seen to keep the same path rather than build a
    // new one or clear it.
    const size_t buttons = info->levelItems.size();
    info->Hide();
    Run(0.5f);
    EXPECT_FALSE(info->IsOpen());
    EXPECT_TRUE(mask->GetNode().ActiveSelf()) << "the quick-buy panel opens over the same dim";
    EXPECT_EQ(info->levelItems.size(), buttons);
    info->Show();
    Run(0.5f);
    EXPECT_TRUE(info->IsOpen());
    EXPECT_EQ(info->levelItems.size(), buttons);
    EXPECT_EQ(Cursor(), 2);
    // Brought back before the pop-down ends, it stays.
    info->Hide();
    Run(0.1f);
    // Comes while the pop-down is still running. If that animation were left to finish, it would
    // switch the panel off after Show; the wait that follows is long enough to reveal it.
    info->Show();
    Run(0.5f);
    EXPECT_TRUE(info->IsOpen());
}

TEST_F(ShopInfoPanelTest, PooledButtonsKeepOneListenerAndTheTutorialFindsThePanel) {
    Enter(2);
    Progress(1, {{1, 3}, {2, 3}, {3, 3}, {4, 3}, {5, 3}, {6, 3}, {7, 1}}, 8);
    Player().SetUnLockGroup(1, 2);
    Player().SetGroupKey(1, 1, 7);
    Player().SetGroupKey(1, 2, 3);
    // Several openings make the pool hand out used buttons again. A listener left on a button from
    // an earlier opening would add up, and one tap would then select the level more than once.
    for (int opening = 0; opening < 3; ++opening) {
        Open(1);
        Close();
    }
    Open(1);
    ASSERT_EQ(info->levelItems.size(), 12u);
    for (const auto& item : info->levelItems)
        EXPECT_EQ(item->mSelect->onClick.Count(), 1) << "level " << item->level;

    MenuUIManager* menu = MenuUIManager::Instance();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->GetUIMapTarget(503), &info->btnShopLevel->GetNode());
    EXPECT_EQ(menu->GetUIMapTarget(505), &info->btnShopItem->GetNode());
    EXPECT_EQ(menu->GetUIMapTarget(510), info->GetLevenTarget(7));
    // Two nulls would also compare equal in the check before, so this one makes sure that level 7
    // really has a button.
    EXPECT_NE(menu->GetUIMapTarget(510), nullptr);
    EXPECT_EQ(menu->GetUIMapTarget(530), &info->beginBtn->GetNode());
    EXPECT_EQ(menu->GetUIMapTarget(548), info->HintedUpgradeTab());
}

}  // namespace
