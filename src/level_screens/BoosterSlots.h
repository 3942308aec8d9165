#pragma once
// The booster slots of the level's panels (pause, quick restart): the four level boosters 11 to 14 in slot
// objects with the children "Locked", "icon", "icon/IconSpine", "icon/Recommend", "icon/State/NotUsed" (with its
// stock "Num"), "icon/State/Use" and "icon/State/Plus". Each panel decides whether a slot is unlocked; the
// drawing and the pick toggling are the same.

#include "engine/core/Ref.h"

#include <array>
#include <string>
#include <vector>

namespace engine {
class Node;
}

namespace ladle {

struct Chapter;

namespace BoosterSlots {

/// The four level boosters in slot order: thermostat, double score, fast cooker, automatic service.
inline constexpr std::array<int, 4> Ids{11, 12, 13, 14};
/// The slot objects of those boosters, in the same order.
inline constexpr std::array<const char*, 4> Names{"Thermostat", "DoubleIntegral", "FastCooker", "AutomaticService"};

bool Contains(const std::vector<int>& ids, int id);
/// The slot of booster `id` among a panel's four slots (in the order of Ids), or null for another id.
engine::Node* SlotOf(const std::array<engine::Ref<engine::Node>, 4>& slots, int id);
/// A level's targets on a panel's two target items (each with an image "target"; the first with a text "Info"
/// showing `info`): the main target, and the special one beside it when the level has one (the two 100 left and
/// right of the centre), otherwise the main one alone in the centre.
void ShowTargets(engine::Node* item1, engine::Node* item2, const Chapter& chapter, const std::string& info);
/// The recommended boosters of a level: the integer entries of its comma list other than -1.
std::vector<int> Recommended(const Chapter* chapter);
/// Gives the slot's icon figure a fresh animation state.
void ResetIcon(engine::Node& slot);
/// Draws the slot of booster `id`: locked, or its recommendation, and then in use (chosen before the level or
/// applied at a continue), picked in the panel (`picks`), or its stock or buy mark.
void Draw(engine::Node& slot, int id, bool unlocked, const std::vector<int>& recommended,
          const std::vector<int>& picks);
/// Picks `id` or drops the pick, and shows the slot's marker for it; true when it is picked now.
bool TogglePick(engine::Node& slot, std::vector<int>& picks, int id);
/// Where a locked booster unlocks: text 10101 with the name of the restaurant and the level of its `unlock_item`;
/// the bare text when the row has no such pair.
std::string UnlockHint(int propId);
/// A tap on a locked slot's hint: a hint that is open (`open`) closes; otherwise the open one closes and this one
/// pops up, its tail on the top of its slot, and `open` names it once its pop-up has ended (so the tap that opens
/// it does not close it).
void ToggleHint(engine::Ref<engine::Node>& open, engine::Node& hint);
/// Pops the hint down and hides it; `open` is cleared at the end when it still names this hint.
void HideHint(engine::Ref<engine::Node>& open, engine::Node& hint);

}  // namespace BoosterSlots
}  // namespace ladle
