#pragma once
// What a component tells the layout pass about the size its node wants. Axis 0 is horizontal, 1 vertical.

namespace engine {

/// Implemented by texts, layout groups and layout elements (and any graphic with a natural size). A value
/// below zero means "this source says nothing about it". Of several sources on one node, the one with the
/// highest priority that says something wins; among equals, the largest value.
class LayoutSource {
public:
    virtual ~LayoutSource() = default;
    /// Called by the layout pass for each axis, children first, before any size is read: groups total up their
    /// children here. Horizontal comes before vertical, so a text's height can follow its new width.
    virtual void ComputeLayoutInput(int /*axis*/) {}
    virtual float MinSize(int /*axis*/) const { return -1; }
    virtual float PreferredSize(int /*axis*/) const { return -1; }
    /// The share of spare room this node takes (0: none).
    virtual float FlexibleSize(int /*axis*/) const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

}  // namespace engine
