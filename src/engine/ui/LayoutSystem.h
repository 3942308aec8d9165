#pragma once
// The layout pass: rebuilds the layouts that changed, once a frame, after tweens and animation.
//
// A layout is a tree of nodes driven by layout groups (which place and size their children) and content size
// fitters (which size their own node), fed by what texts, groups and layout elements report. A rebuild runs per
// axis, horizontal first: first every node's sizes are gathered children first, then the controllers set
// sizes and positions parents first, so that a parent fits what its children want and a text's height follows
// the width it was given.
//
// Texts, groups, fitters and elements mark themselves when they change; a group also notices children that
// came, went or changed size. Game code that changes something else that a layout reads calls MarkDirty,
// or RebuildNow when it must read the result at once.

#include "engine/core/Ref.h"

#include <vector>

namespace engine {

class Node;
class SceneManager;

class LayoutSystem final {
public:
    /// Marks the layout that `node` belongs to for this frame's rebuild (nothing when no layout drives it).
    void MarkDirty(Node& node);
    /// MarkDirty on the running App's layout pass; nothing without one.
    static void Mark(Node& node);
    /// Rebuilds every marked layout that is still active. The App calls it once a frame, in the layout phase.
    void Update(SceneManager& scenes);
    /// Rebuilds the layout that `node` belongs to now.
    static void RebuildNow(Node& node);
    int PendingCount() const { return static_cast<int>(dirty_.size()); }

    /// The sizes a node reports on an axis (0 horizontal, 1 vertical), from its layout sources.
    static float MinSize(const Node& node, int axis);
    /// Never below the minimum.
    static float PreferredSize(const Node& node, int axis);
    static float FlexibleSize(const Node& node, int axis);

private:
    /// The topmost node of the layout `node` belongs to: climbs while the parent is driven by a group.
    static Node* LayoutRoot(Node& node);
    static void Rebuild(Node& root);

    std::vector<Ref<Node>> dirty_;
};

}  // namespace engine
