#pragma once
// Pointer events and the interface of components that take them.

#include "engine/core/Math.h"
#include "engine/core/Ref.h"

namespace engine {

class Node;

struct PointerEvent {
    int pointerId = 0;    ///< 0 for the mouse's left button and the first finger
    vec2 position{0, 0};  ///< window pixels, y down
    vec2 worldPosition{0, 0};
    vec2 delta{0, 0};  ///< window pixels moved since the last event
    vec2 pressPosition{0, 0};
    vec2 scrollDelta{0, 0};  ///< wheel steps, y up
    Ref<Node> pressed;       ///< the node that took the press
    bool used = false;       ///< a handler took it; stops it going further
};

/// Implemented by components that take pointer events. An event goes to the nearest handler at or above
/// the node that was hit; that node is the selected object before the handler runs.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPointerDown(PointerEvent&) {}
    virtual void OnPointerUp(PointerEvent&) {}
    /// A press and release on the same handler, without a drag in between.
    virtual void OnPointerClick(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent&) {}
    virtual void OnDrag(PointerEvent&) {}
    virtual void OnEndDrag(PointerEvent&) {}
    virtual void OnScroll(PointerEvent&) {}
    /// Which of the events this handler wants (so a scroll view under a button still gets the drag).
    virtual bool TakesClicks() const { return true; }
    virtual bool TakesDrags() const { return false; }
    virtual bool TakesScroll() const { return false; }
};

/// Implemented by components that decide, point by point, whether a hit on their node counts.
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    /// `window` is in window pixels.
    virtual bool IsRaycastLocationValid(vec2 window) const = 0;
};

}  // namespace engine
