#pragma once
// Plays the current restaurant level to its result the way a person would: it looks at the kitchen and the
// customers, decides on one tap, waits a person's reaction time and taps the screen there. It reads the game's
// state but never changes it; every change comes from a real tap.

#include "engine/core/Math.h"

#include <cstdint>
#include <optional>
#include <string>

namespace engine {
class App;
class Node;
}  // namespace engine

namespace playtest {

/// One decision: where to tap, how many times, and why (for the log).
struct AutoTap {
    engine::Node* node = nullptr;
    int taps = 1;
    std::string why;
};

/// The next useful tap in the level on screen, or none when there is nothing to do yet. A player who `tidies`
/// also throws away a dish that nobody waiting can take once it blocks the last place of its station, as somebody
/// does who has put a wrong topping on.
std::optional<AutoTap> NextAutoTap(engine::App& app, bool tidies = false);

/// Where a hurried tap meant for `meant` lands instead: another station, machine or plate of the kitchen, drawn by
/// `draw`; none when the kitchen has nothing else to tap.
std::optional<AutoTap> StrayTap(engine::App& app, const engine::Node* meant, std::uint64_t draw);

/// The level on screen has reached its result (a won, continue or lost panel) or is gone.
bool AutoPlayFinished(engine::App& app);

}  // namespace playtest
