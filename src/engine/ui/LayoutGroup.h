#pragma once
// The base of the components that place and size their node's children: padding, child alignment, which
// children take part, and how a child is put at a place along an axis.

#include "engine/scene/Component.h"
#include "engine/ui/LayoutAlign.h"
#include "engine/ui/LayoutSource.h"

#include <cstddef>
#include <vector>

namespace engine {

struct Padding {
    float left = 0, right = 0, top = 0, bottom = 0;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
};

class LayoutGroup : public Component, public LayoutSource {
public:
    const Padding& GetPadding() const { return padding_; }
    void SetPadding(Padding p);
    /// Where children go when they fill less than the group.
    Align ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(Align a);

    /// Places and sizes the children along an axis; the layout pass calls it parents first, after every
    /// ComputeLayoutInput for that axis.
    virtual void SetLayout(int axis) = 0;

    float MinSize(int axis) const override { return totalMin_[axis]; }
    float PreferredSize(int axis) const override { return totalPreferred_[axis]; }
    float FlexibleSize(int axis) const override { return totalFlexible_[axis]; }

    /// Remembers the children as laid out, so that a later change to them can be noticed.
    void RememberChildren() { signature_ = Signature(); }

    void Fields(FieldVisitor& f) override;
    void OnFrame(float dt) override;

protected:
    void OnEnable() override { Changed(); }
    void OnDisable() override { Changed(); }
    /// A field changed: the layout is rebuilt this frame.
    void Changed();

    /// The children that take part: active, and not set to ignore the layout. In sibling order.
    std::vector<Node*> LayoutChildren() const;
    /// Puts a child at `pos` from the group's left (axis 0) or top (axis 1) edge, setting its size on that
    /// axis too when `size` is not negative (else keeping it). Anchors on that axis move to that edge.
    static void SetChildAlongAxis(Node& child, int axis, float pos, float size = -1);
    /// Where content of `required` size (padding excluded) starts along an axis, by the child alignment.
    float StartOffset(int axis, float required) const;
    /// The child alignment on an axis: 0 at the left or top, 1 at the right or bottom.
    float AlignmentOnAxis(int axis) const;
    void SetTotals(int axis, float min, float preferred, float flexible);

    Padding padding_;
    Align childAlignment_ = Align::UpperLeft;

private:
    std::size_t Signature() const;

    float totalMin_[2] = {0, 0};
    float totalPreferred_[2] = {0, 0};
    float totalFlexible_[2] = {0, 0};
    std::size_t signature_ = 0;
};

}  // namespace engine
