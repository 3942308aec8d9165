/*
 * Collects changed layouts as root nodes and rebuilds them in one go. MarkDirty climbs to the root
 * and queues it once; Update drops roots that are gone, inactive or outside the live scenes, then
 * rebuilds the outermost ones. Rebuild finishes one axis, gathering sizes upward and applying them
 * downward, before it starts the next. The static size queries combine the sources on a node and
 * are what groups read while they total and place children.
 */
#include "engine/ui/LayoutSystem.h"

#include "engine/core/App.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutSource.h"

#include <algorithm>
#include <climits>

namespace engine {

namespace {

// The cast also matches subclasses, so asking for LayoutGroup finds rows, columns and grids alike.
template <class T>
bool HasEnabled(const Node& node) {
    for (const auto& c : node.Components())
        if (c->Enabled() && dynamic_cast<const T*>(c.get())) return true;
    return false;
}

/// A size from the node's sources: the highest priority that gives one wins, the largest among equals.
float Property(const Node& node, float (LayoutSource::*get)(int) const, int axis, float fallback) {
    float best = fallback;
    // Starting at the lowest priority lets a source with a negative priority still replace the
    // fallback. A value of 50 at priority 1 beats 80 at priority 0; at equal priority 80 wins.
    int bestPriority = INT_MIN;
    for (const auto& c : node.Components()) {
        const auto* source = dynamic_cast<const LayoutSource*>(c.get());
        if (!source || !c->Enabled()) continue;
        const float v = (source->*get)(axis);
        if (v < 0) continue;
        const int priority = source->LayoutPriority();
        if (priority > bestPriority || (priority == bestPriority && v > best)) {
            best = v;
            bestPriority = priority;
        }
    }
    return best;
}

// The recursive walks share this test, so a child skipped while sizes are gathered is also skipped
// when they are applied.
bool Takes(const Node& child) {
    return child.ActiveSelf() && !child.IsDestroying();
}

/// Children first, so that a group totals sizes its children have already worked out.
void ComputeInputs(Node& node, int axis) {
    for (const auto& child : node.Children())
        if (Takes(*child)) ComputeInputs(*child, axis);
    for (const auto& c : node.Components())
        if (auto* source = dynamic_cast<LayoutSource*>(c.get()); source && c->Enabled())
            source->ComputeLayoutInput(axis);
}

/// Parents first: a node sizes itself (fitter), then places its children (group), then they do the same.
void SetLayouts(Node& node, int axis) {
    // Fitters get a loop of their own before the groups, whatever the component order, because a
    // group reads the node's size when it places children.
    for (const auto& c : node.Components())
        if (auto* fitter = dynamic_cast<ContentSizeFitter*>(c.get()); fitter && c->Enabled()) fitter->SetLayout(axis);
    for (const auto& c : node.Components())
        if (auto* group = dynamic_cast<LayoutGroup*>(c.get()); group && c->Enabled()) group->SetLayout(axis);
    for (const auto& child : node.Children())
        if (Takes(*child)) SetLayouts(*child, axis);
}

void RememberChildren(Node& node) {
    // Disabled groups are included too. This runs after both axes, so the signatures hold the
    // final sizes and the rebuild's own changes do not mark the layout again.
    for (const auto& c : node.Components())
        if (auto* group = dynamic_cast<LayoutGroup*>(c.get())) group->RememberChildren();
    for (const auto& child : node.Children())
        if (Takes(*child)) RememberChildren(*child);
}

}  // namespace

void LayoutSystem::Mark(Node& node) {
    if (App* a = App::Current()) a->Layouts().MarkDirty(node);
}

Node* LayoutSystem::LayoutRoot(Node& node) {
    Node* root = &node;
    // The climb stops at the first parent without an enabled group; a fitter on the parent alone
    // does not carry it on.
    while (root->Parent() && HasEnabled<LayoutGroup>(*root->Parent()))
        root = root->Parent();
    if (!HasEnabled<LayoutGroup>(*root) && !HasEnabled<ContentSizeFitter>(*root)) return nullptr;
    return root;
}

void LayoutSystem::MarkDirty(Node& node) {
    Node* root = LayoutRoot(node);
    if (!root) return;
    for (const Ref<Node>& r : dirty_)
        if (r.Get() == root) return;
    dirty_.emplace_back(root);
}

void LayoutSystem::Update(SceneManager& scenes) {
    std::vector<Ref<Node>> marked;
    marked.swap(dirty_);  // what a rebuild marks waits for the next frame
    const std::vector<Scene*> live = scenes.LiveScenes();
    std::vector<Node*> roots;
    for (const Ref<Node>& r : marked) {
        Node* n = r.Get();
        if (!n || !n->ActiveInHierarchy() || n->IsDestroying()) continue;  // activation marks it again
        // A node whose scene is not live loses its mark here and is not queued again.
        if (std::find(live.begin(), live.end(), n->GetScene()) == live.end()) continue;
        if (std::find(roots.begin(), roots.end(), n) == roots.end()) roots.push_back(n);
    }
    for (Node* n : roots) {
        // A layout inside another marked one is rebuilt with it.
        const bool inside =
            std::any_of(roots.begin(), roots.end(), [n](Node* m) { return m != n && n->IsChildOf(*m); });
        if (!inside) Rebuild(*n);
    }
}

void LayoutSystem::RebuildNow(Node& node) {
    // An existing mark stays queued, so a layout already marked is rebuilt again by the next
    // Update.
    if (Node* root = LayoutRoot(node)) Rebuild(*root);
}

void LayoutSystem::Rebuild(Node& root) {
    for (int axis = 0; axis < 2; ++axis) {
        ComputeInputs(root, axis);
        SetLayouts(root, axis);
    }
    RememberChildren(root);
}

float LayoutSystem::MinSize(const Node& node, int axis) {
    return Property(node, &LayoutSource::MinSize, axis, 0);
}

float LayoutSystem::PreferredSize(const Node& node, int axis) {
    // Raising preferred to the minimum keeps the range valid for groups that shrink between the
    // two.
    return std::max(MinSize(node, axis), Property(node, &LayoutSource::PreferredSize, axis, 0));
}

float LayoutSystem::FlexibleSize(const Node& node, int axis) {
    return Property(node, &LayoutSource::FlexibleSize, axis, 0);
}

}  // namespace engine
