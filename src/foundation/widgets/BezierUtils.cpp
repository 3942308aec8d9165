/*
 * Samples a quadratic curve at even steps of t, which are not even distances along a bent path.
 */
#include "foundation/widgets/BezierUtils.h"

namespace ladle {

engine::vec3 BezierUtils::CalculateCubicBezierPoint(float t, engine::vec3 p0, engine::vec3 p1, engine::vec3 p2) {
    const float u = 1 - t;
    return u * u * p0 + 2 * u * t * p1 + t * t * p2;
}

std::vector<engine::vec3> BezierUtils::GetBeizerList(engine::vec3 start, engine::vec3 control, engine::vec3 end,
                                                     int n) {
    std::vector<engine::vec3> points;
    if (n < 1) return points;
    points.reserve(n);
    // With n = 4, t runs 0.25, 0.5, 0.75, 1; the cast keeps the division from truncating to 0.
    for (int i = 1; i <= n; ++i)
        points.push_back(CalculateCubicBezierPoint(static_cast<float>(i) / n, start, control, end));
    return points;
}

}  // namespace ladle
