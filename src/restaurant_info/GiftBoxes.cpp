/*
 * Answers questions about gift boxes from the tables and the saved progress, and keeps no state of
 * its own. KeysUpToGroup gives the total that LookFor compares with the keys owned, and ClipOf
 * turns that look into an animation name. SaveOpened is the one function here that changes
 * progress.
 */
#include "restaurant_info/GiftBoxes.h"

#include "foundation/progress/PlayerInfo.h"
#include "foundation/startup/GameManager.h"
#include "foundation/tables/CellFormat.h"
#include "foundation/tables/GameData.h"
#include "foundation/tables/LevelRecords.h"
#include "foundation/widgets/RewardPopup.h"
#include "menu/Map.h"

#include <fmt/format.h>

namespace ladle::GiftBoxes {

namespace {
/// Restaurants past this have no boxes that raise anything.
constexpr int LastRestaurant = 7;
}  // namespace

// The total is cumulative: if groups 1 and 2 need 3 and 4 keys, the box of group 2 asks for 7. A
// group below 1 gives 0.
int KeysUpToGroup(int shop, int group) {
    int keys = 0;
    for (int g = group; g >= 1; --g)
        if (const Chapter* first = GameData::Instance().GetChapter(shop, g, 1)) keys += first->NeedKey;
    return keys;
}

bool KeyArriving(int shop) {
    const GameManager& game = GameManager::Instance();
    return game.CollectionKey >= 1 && game.CollectionShop == shop;
}

// `keyCount` already includes the arriving key: 5 gives "4" over "5", starting at the two-line
// position.
Counter CounterFor(int keyCount, bool keyArriving) {
    if (!keyArriving) return {fmt::format("{}", keyCount), CounterRestY};
    return {fmt::format("{}\n{}", keyCount - 1, keyCount), CounterTwoLineY};
}

Look LookFor(int keyCount, int keysNeeded) {
    if (keyCount < keysNeeded) return Look::Waiting;
    if (keyCount == keysNeeded) return Look::Ready;
    return Look::Unchanged;
}

const char* ClipOf(Look look) {
    return look == Look::Ready ? "idle2" : "idle1";
}

std::string GroupAward(int shop, int group) {
    const GameData::List<Chapter> rows = GameData::Instance().GetChapterList(shop, group);
    if (rows.empty() || !rows.back()) return {};
    return rows.back()->Award;
}

bool HasReward(const std::string& award) {
    return !IsNone(award) && !RewardPopup::ParseReward(award).empty();
}

// Raises the group of `shop`, but tests the keys of the newest open restaurant, which may be a
// different one. If that one is past LastRestaurant, it returns before saving anything, and
// `group` stays 0.
Opened SaveOpened(int shop, int group) {
    GameManager& game = GameManager::Instance();
    PlayerInfo& player = PlayerInfo::Instance();
    Opened opened;
    const int newest = game.OpenedShop();
    if (newest > LastRestaurant) return opened;
    const int need = Map::NeedKeys(newest);
    opened.group = group + 1;
    player.SetUnLockGroup(shop, opened.group);
    if (player.GetAllKey(newest) < need) return opened;
    opened.restaurantFinished = true;
    opened.finishedShop = newest;
    // The opened number still rises when nothing follows: with 7 the newest of 7 developed,
    // comingSoon is set and 8 is stored, so a later call stops at the LastRestaurant test.
    opened.comingSoon = newest + 1 > game.DevelopedShops();
    game.SetOpenedShop(newest + 1);
    game.CheckCanDownChefTrialShowTime();
    return opened;
}

// Any CanGetkey other than -1 marks a key order; the first such row in table order decides.
// Without one, the cursor stays.
int CollectCursor(int shop, int group, int cursor) {
    if (PlayerInfo::Instance().GetGroupKey(shop, group) != 0) return cursor;
    for (const Chapter* row : GameData::Instance().GetChapterList(shop, group))
        if (row && row->CanGetkey != -1) return row->Level;
    return cursor;
}

}  // namespace ladle::GiftBoxes
