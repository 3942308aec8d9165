#pragma once
// The input that reaches the event system: from the window, or injected by a test driver.

#include "engine/core/Math.h"

#include <string>

namespace engine {

/// The keys that text fields and game code ask for; Escape is the back key and arrives as Back.
enum class Key { Backspace, Delete, Enter, Left, Right, Home, End };

/// One queued input event. Positions are window pixels, y down.
struct InputEvent {
    enum class Kind { PointerDown, PointerMove, PointerUp, Wheel, Back, Text, Key };
    Kind kind = Kind::PointerMove;
    vec2 position{0, 0};
    vec2 wheel{0, 0};  ///< steps, y up
    std::string text;
    engine::Key key = engine::Key::Enter;
};

}  // namespace engine
