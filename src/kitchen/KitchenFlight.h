#pragma once
// The flight of a chef skill's figure to its target, shared by instant cooking on machines and machine groups
// and by the other skill effects: along a ten-point curve through the world origin in one second, optionally
// pulsing (growing for the first half second, shrinking after), then an arrival action.

#include "engine/core/Math.h"

#include <functional>
#include <string>

namespace engine {
class Node;
}

namespace ladle {

class KitchenFlight final {
public:
    KitchenFlight() = delete;

    static constexpr float Duration = 1.0f;
    static constexpr int PathPoints = 10;

    /// Flies `figure` to the world position `target`; `onArrive` runs when it gets there.
    static void Fly(engine::Node& figure, engine::vec3 target, bool pulse, std::function<void()> onArrive);
    /// The figure's arrival look: "touch3" once and its flight particles off.
    static void Land(engine::Node& figure);
    /// Plays a clip on the figure's rig (if it has one) and switches its particles on or off.
    static void SetFlying(engine::Node& figure, bool flying);
};

}  // namespace ladle
