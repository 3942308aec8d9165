/*
 * Turns the node's four corners into window pixels on each call and boxes them by their extremes,
 * so a rotated node gives a box larger than itself.
 */
#include "engine/ui/RectMask.h"

#include "engine/core/App.h"
#include "engine/render/Screen.h"

namespace engine {

Rect RectMask::WindowRect() const {
    vec2 corners[4];
    GetNode().WorldCorners(corners);
    const Affine toWindow = app().GetScreen().WorldToWindowTransform();
    vec2 lo = toWindow.Apply(corners[0]), hi = lo;
    for (const vec2& c : corners) {
        const vec2 p = toWindow.Apply(c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

}  // namespace engine
