#pragma once
// What the chef screens read of a chef: owned or not, its fragments, the price of its next step, the analytics
// name, and the start and end of a trial. Everything is read live from the saved progress and the tables.

#include <optional>
#include <string>

namespace engine {
class Rig;
}  // namespace engine

namespace ladle {

struct ChefData;
struct SkillData;

namespace ChefRules {

/// The analytics event of a chef's action ("Chef_Amy_owned"), or empty for a chef without a name part.
std::string EventName(int chefId, std::string_view action);
/// Sends the chef's action event when the chef has a name part.
void SendEvent(int chefId, std::string_view action);

/// The fragments an advance from this level costs, or none at the last level ("-1") or a broken cell.
std::optional<int> AdvancePrice(const SkillData* level);
/// The fragments needed for the chef's next step: its hiring price when not owned, else the advance price of
/// the owned level; none at the last level.
std::optional<int> NextPrice(const ChefData& chef);
/// Enough fragments are held for the chef's next step.
bool StepReady(const ChefData& chef);
/// The chef's unlock test of the menu.
bool Unlocked(const ChefData& chef);

/// Loops the chef figure's resting clip.
void PlayIdle(engine::Rig* rig);

/// Replaces the first "{0}" of a text with `value`.
std::string FillIn(std::string text, const std::string& value);

/// Starts a trial of `chefId` now: the lent chef cooks at its first level; the chef to restore is the one
/// chosen before any trial, so a second trial during a running one keeps it.
void StartTrial(int chefId);
/// Makes an owned chef the cooking chef; a running trial ends and nothing is restored later.
void Choose(int chefId);

}  // namespace ChefRules

}  // namespace ladle
