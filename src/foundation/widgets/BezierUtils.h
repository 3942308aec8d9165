#pragma once
// The quadratic curves of every curved flight in the kitchens.

#include "engine/core/Math.h"

#include <vector>

namespace ladle {

class BezierUtils final {
public:
    BezierUtils() = delete;

    /// The quadratic Bezier point (1 - t)^2 p0 + 2 (1 - t) t p1 + t^2 p2.
    static engine::vec3 CalculateCubicBezierPoint(float t, engine::vec3 p0, engine::vec3 p1, engine::vec3 p2);
    /// n points at t = 1/n .. 1: the start is left out, the end is the last; empty for n below 1.
    static std::vector<engine::vec3> GetBeizerList(engine::vec3 start, engine::vec3 control, engine::vec3 end, int n);
};

}  // namespace ladle
