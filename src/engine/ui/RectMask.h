#pragma once
// Clips what its node's subtree draws to the node's rectangle, and lets no tap reach the subtree outside it.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

/// The clip is the window-aligned box around the node's rectangle (rotation is not followed).
class RectMask final : public Component, public RaycastFilter {
public:
    /// The node's rectangle in window pixels (y down, x and y the top-left corner).
    Rect WindowRect() const;
    bool IsRaycastLocationValid(vec2 window) const override { return WindowRect().Contains(window); }
    DrawRole GetDrawRole() const override { return DrawRole::Mask; }
};

}  // namespace engine
