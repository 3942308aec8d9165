#pragma once
// The rules of a restaurant's gift boxes, apart from their looks: how many keys the box of a group asks for,
// what the key counter reads, which look the box has, what a box holds, and what opening one saves.

#include <string>

namespace ladle {

namespace GiftBoxes {

/// The key counter's rest and roll positions: one line at rest, two lines (old count over new) while a key is
/// on its way in, rolled up by the key's arrival.
inline constexpr float CounterRestY = 0;
inline constexpr float CounterTwoLineY = -15.6f;
inline constexpr float CounterRolledY = 14.96f;

/// Keys that the boxes up to and including `group` of `shop` ask for: the NeedKey of each group's first order-1
/// row, for groups 1 to `group` (a group without such a row adds nothing).
int KeysUpToGroup(int shop, int group);

/// A key won in `shop` is still to fly into its box: the settlement left one, and it belongs to this restaurant.
bool KeyArriving(int shop);

struct Counter {
    std::string text;
    float y = CounterRestY;
};
/// The counter for `keyCount` keys owned; with a key arriving, the old count over the new one.
Counter CounterFor(int keyCount, bool keyArriving);

enum class Look {
    /// Keys still missing: the box breathes ("idle1") without its glow.
    Waiting,
    /// Exactly enough keys: the box wiggles ("idle2") and glows.
    Ready,
    /// More keys than the box asks for: its look stays as it was.
    Unchanged,
};
Look LookFor(int keyCount, int keysNeeded);
const char* ClipOf(Look look);

/// The reward of the box of `group` (its last row's Award); empty when the group is not in the table.
std::string GroupAward(int shop, int group);
/// The award holds something to grant ("-1" and empty hold nothing).
bool HasReward(const std::string& award);

/// What opening a box changed in the saved progress.
struct Opened {
    /// The group unlocked now (the opened one + 1); 0 when nothing was raised.
    int group = 0;
    /// Every key of the newest restaurant is collected and it was `finishedShop`; the next one is open now.
    bool restaurantFinished = false;
    /// There is no next restaurant in this build: the coming-soon notice follows.
    bool comingSoon = false;
    int finishedShop = 0;
};
/// Saves what opening the box of `group` in `shop` brings: the next group and, when every key of the newest
/// restaurant is collected, the next restaurant. Saved together with the grant of the box's reward, so that
/// leaving the game before the rest of the show cannot let the box pay twice.
Opened SaveOpened(int shop, int group);

/// The level the key-short window's collect button leads to: the level of the group's first key order while
/// the group has no key yet, else `cursor` unchanged.
int CollectCursor(int shop, int group, int cursor);

}  // namespace GiftBoxes

}  // namespace ladle
