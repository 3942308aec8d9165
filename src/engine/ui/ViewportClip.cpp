/*
 * Turns the node's rectangle into a window-space box for clipping, but tests hits in the node's
 * local space, so a rotated node can draw in corners where it accepts no hit.
 */
#include "engine/ui/ViewportClip.h"

#include "engine/core/App.h"
#include "engine/render/Screen.h"

#include "engine/render/DrawList.h"

namespace engine {

Rect ViewportClip::WindowRect(const DrawList& list) const {
    vec2 corners[4];
    GetNode().WorldCorners(corners);
    // The bounds start inverted so that the first corner replaces both: corners at x 10, 40, 40
    // and 10 give lo 10, hi 40 and a width of 30.
    vec2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const vec2& c : corners) {
        const vec2 p = list.WorldToWindow().Apply(c);
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

void ViewportClip::Push(DrawList& list) const {
    list.PushClip(WindowRect(list));
}

void ViewportClip::Pop(DrawList& list) const {
    list.PopClip();
}

bool ViewportClip::ContainsWorld(vec2 world) const {
    return GetNode().LocalRect().Contains(GetNode().InverseTransformPoint(world));
}

bool ViewportClip::IsRaycastLocationValid(vec2 window) const {
    return ContainsWorld(app().GetScreen().WindowToWorld(window));
}

}  // namespace engine
