#pragma once
// Frame time, as game code reads it.

#include <cstdint>

namespace engine {

struct Time {
    /// Seconds of game time this frame (the fixed step's length inside a fixed step), time scale applied.
    float delta = 0;
    /// Seconds this frame without the time scale.
    float unscaledDelta = 0;
    /// Game time since start, time scale applied.
    double time = 0;
    /// Real (or, without a window, virtual) seconds since start, whatever the time scale.
    double realtime = 0;
    float timeScale = 1;
    std::int64_t frame = 0;
    bool inFixedStep = false;

    static constexpr float FixedStep = 0.02f;
    /// A frame longer than this (a stall, a debugger) counts as this long.
    static constexpr float MaxFrame = 0.1f;
};

}  // namespace engine
