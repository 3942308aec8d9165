#pragma once
// Clips what is drawn below its node to the node's rectangle, and lets no pointer hit through outside it.
// It draws nothing: the renderer pushes the clip when it enters the node and pops it after the subtree (as it
// does for a mask), and the event system skips hits below the node that fall outside it. Scroll views put one
// on their viewport.

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/Pointer.h"

namespace engine {

class DrawList;

class ViewportClip final : public Component, public RaycastFilter {
public:
    /// The node's rectangle in window pixels (y down), as the bounding box of its corners when rotated.
    Rect WindowRect(const DrawList& list) const;
    /// Clips what follows to the rectangle; Pop restores.
    void Push(DrawList& list) const;
    void Pop(DrawList& list) const;
    /// Whether a world point lies inside the rectangle (a hit below the node counts only then).
    bool ContainsWorld(vec2 world) const;
    /// Hits below the node count only inside its rectangle.
    bool IsRaycastLocationValid(vec2 window) const override;
    DrawRole GetDrawRole() const override { return DrawRole::Viewport; }
};

}  // namespace engine
