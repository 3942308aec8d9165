#pragma once
// The booster slots of the level's panels (pause, quick restart): the four level boosters 11 to 14 in slot
// objects with the children "Locked", "icon", "icon/IconSpine", "icon/Recommend", "icon/State/NotUsed" (with its
// stock "Num"), "icon/State/Use" and "icon/State/Plus". Each panel decides whether a slot is unlocked; the
// drawing and the pick toggling are the same.

#include <array>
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

}  // namespace BoosterSlots
}  // namespace ladle
