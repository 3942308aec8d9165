#pragma once
// The nine ways to place something inside a rectangle, shared by texts and layout groups.

#include "engine/core/Math.h"

#include <array>
#include <optional>
#include <string_view>

namespace engine {

enum class Align {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

/// Where an alignment sits in a rectangle: x 0 left to 1 right, y 0 bottom to 1 top.
inline vec2 AlignFactors(Align a) {
    const int i = static_cast<int>(a);
    return {(i % 3) * 0.5f, 1 - (i / 3) * 0.5f};
}

/// The names designers write in templates ("UpperLeft" ... "LowerRight").
inline constexpr std::array<std::pair<Align, std::string_view>, 9> AlignNames{{
    {Align::UpperLeft, "UpperLeft"},
    {Align::UpperCenter, "UpperCenter"},
    {Align::UpperRight, "UpperRight"},
    {Align::MiddleLeft, "MiddleLeft"},
    {Align::MiddleCenter, "MiddleCenter"},
    {Align::MiddleRight, "MiddleRight"},
    {Align::LowerLeft, "LowerLeft"},
    {Align::LowerCenter, "LowerCenter"},
    {Align::LowerRight, "LowerRight"},
}};

}  // namespace engine
