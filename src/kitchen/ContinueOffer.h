#pragma once
// The item offer of a failure-process row, shared by the restaurant's and the event's continue and booster
// offers: the layout of one item (owned count, pack size, icon and description), the confirm button's price or
// label, paying gems for a pack with the gem counter running down, the confirm's debounce, the purchase analytics
// named by the item, and applying a continue item to the level through ContinueLevel.
//
// An item layout holds "PropInfo", "SpineIcon", "PlusCount" with "PlusCount/Num", and "UseCount"; the confirm
// button holds "PriceCount" and "OKText".

#include "engine/core/Ref.h"

#include <string>

namespace engine {
class Node;
class Object;
class Text;
}  // namespace engine

namespace ladle {

struct FailureProcess;

/// Which screen opened a continue or booster offer, so that its closing returns there.
enum class ReferenceType { PausePanel = 0, GameLose = 1, QuickStart = 2 };

/// What a continue asks of the level it saves; the restaurant's and the event's drivers answer it.
class ContinueLevel {
public:
    virtual ~ContinueLevel() = default;
    /// The target counter has reached the level's target.
    virtual bool TargetReached() const = 0;
    /// The number on the HUD's clock: seconds left, or customers left on a count level.
    virtual int ClockNumber() const = 0;
    /// Every present customer's patience back to full.
    virtual void RefillPatience() = 0;
    /// Burn timers of done food stopped, burnt food reset.
    virtual void ResetBurntFood() = 0;
    /// The level is not settled any more and plays on.
    virtual void Resume() = 0;
    /// The level-end check, which settles the level now.
    virtual void CheckGameWin() = 0;
    /// More time: the clock gains `seconds` and the level plays on.
    virtual void AddTime(float seconds) = 0;
    /// More customers: `count` more come and the level plays on.
    virtual void AddCustomers(int count) = 0;
    virtual void HideMask() = 0;
};

namespace ContinueOffer {
inline constexpr int OwnedText = 8015;
inline constexpr int MoreTime = 21;
inline constexpr int MoreCustomers = 22;
inline constexpr int SecondChance = 23;

/// Fills an item layout from its row: pack size, icon skin (replayed on "idle1"), description `infoId` and the
/// owned count; "PlusCount" shows when `showPack`.
void FillItem(engine::Node& layout, const FailureProcess& row, int infoId, int owned, bool showPack);
/// The owned-count line of a layout with a new count, popping in.
void PopOwned(engine::Node& layout, int owned);
/// The confirm button shows the price (`price_item`) or, with `useOwned`, its "OKText" label.
void ShowPrice(engine::Node& btnOk, const FailureProcess& row, bool useOwned);

/// The analytics name of a gem purchase of this item, or "" for an item without one.
std::string BuyEventName(int propId);
/// Pays `price_item` gems for `number` items of the row: the counter in `gemText` runs down from the old balance
/// to the new one in 0.5 s after 0.3 s, on `owner`'s life. False, with nothing taken, when gems are short.
bool PayGems(const FailureProcess& row, engine::Text* gemText, const engine::Object& owner);
/// The analytics event of an item bought with gems (BuyEventName), when it has one.
void SendBuyEvent(int propId);

/// Applies one item of `propId` to the level: with `isAd` a video paid for it (more time 15 s, more customers 1),
/// otherwise one owned item is spent (more time 30 s, more customers 3) and counted as a booster use. A second
/// chance refills patience after failure 13 or 15, resets the burnt food after 13, and resumes the level while
/// the target is missed or the clock runs; otherwise it settles the level. Any other item only hides the mask.
/// `atQuit` is an owned item taken on the way out of a cancelled offer: it counts as no booster use and a second
/// chance always resumes the level.
void Apply(ContinueLevel& level, int failureId, int propId, bool isAd, bool atQuit = false);

/// A confirm debounce: a tap is taken when the lock is at 0; a taken tap sets it to 1 and runs it back down in
/// 0.3 s.
class Debounce {
public:
    bool Take(const engine::Object& owner);
    float nextClick = 0;
};
}  // namespace ContinueOffer

}  // namespace ladle
