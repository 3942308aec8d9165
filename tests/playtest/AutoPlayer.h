#pragma once
// Plays the current restaurant level to its result the way a person would: it looks at the kitchen and the
// customers, decides on one tap, waits a person's reaction time and taps the screen there. It reads the game's
// state but never changes it; every change comes from a real tap.

#include "engine/core/Math.h"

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

/// The next useful tap in the level on screen, or none when there is nothing to do yet.
std::optional<AutoTap> NextAutoTap(engine::App& app);

/// The level on screen has reached its result (a won, continue or lost panel) or is gone.
bool AutoPlayFinished(engine::App& app);

}  // namespace playtest
