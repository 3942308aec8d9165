#include "foundation/widgets/Layers.h"

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <vector>

namespace ladle {

namespace {

constexpr int Top = 1 << 30;

/// The children put in a layer other than the panels'. Kept here rather than on the nodes, so that a scene's
/// nodes carry nothing of the ordering; an entry whose node is gone reads as null and is dropped.
struct Placed {
    engine::Ref<engine::Node> node;
    Layer layer;
};

std::vector<Placed>& PlacedNodes() {
    static std::vector<Placed> placed;
    return placed;
}

/// Where a node of `layer` may be inserted among the siblings of `node` (counted with `node` taken out): after
/// every sibling of a lower layer, and before the first sibling of a higher one that follows them.
struct Band {
    int first = 0;
    int last = 0;
};

Band BandOf(const engine::Node& node, Layer layer) {
    const engine::Node* parent = node.Parent();
    if (!parent) return {};
    Band band;
    int index = 0;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const engine::Node& sibling = parent->Child(i);
        if (&sibling == &node) continue;
        if (Layers::Of(sibling) < layer) band.first = index + 1;
        ++index;
    }
    band.last = index;
    index = 0;
    for (int i = 0; i < parent->ChildCount(); ++i) {
        const engine::Node& sibling = parent->Child(i);
        if (&sibling == &node) continue;
        if (index >= band.first && Layers::Of(sibling) > layer) {
            band.last = index;
            break;
        }
        ++index;
    }
    return band;
}

void MoveWithin(engine::Node& node, Layer layer, int index) {
    const Band band = BandOf(node, layer);
    node.SetSiblingIndex(std::clamp(index, band.first, band.last));
}

}  // namespace

Layer Layers::Of(const engine::Node& child) {
    for (const Placed& p : PlacedNodes())
        if (p.node.Get() == &child) return p.layer;
    return Layer::Panel;
}

void Layers::Put(engine::Node& child, Layer layer) {
    std::vector<Placed>& placed = PlacedNodes();
    std::erase_if(placed, [&child](const Placed& p) { return !p.node || p.node.Get() == &child; });
    if (layer != Layer::Panel) placed.push_back({child, layer});
    MoveWithin(child, layer, Top);
}

void Layers::MovePanel(engine::Node& panel, int index) {
    MoveWithin(panel, Layer::Panel, index);
}

void Layers::PlaceBelow(engine::Node& mask, const engine::Node& panel) {
    if (!mask.Parent() || panel.Parent() != mask.Parent()) return;
    // Taking the mask out first moves everything after it down by one.
    int index = panel.SiblingIndex();
    if (mask.SiblingIndex() < index) --index;
    MovePanel(mask, index);
}

void Layers::Raise(engine::Node& panel) {
    MovePanel(panel, Top);
}

void Layers::Cover(engine::Node& node) {
    node.SetAsLastSibling();
}

namespace {

std::vector<engine::Ref<engine::Node>>& LeavingNodes() {
    static std::vector<engine::Ref<engine::Node>> leaving;
    return leaving;
}

}  // namespace

void Layers::SetLeaving(const engine::Node& panel, bool leaving) {
    auto& nodes = LeavingNodes();
    std::erase_if(nodes, [&panel](const engine::Ref<engine::Node>& n) { return !n || n.Get() == &panel; });
    if (leaving) nodes.emplace_back(const_cast<engine::Node&>(panel));
}

bool Layers::Leaving(const engine::Node& panel) {
    for (const auto& n : LeavingNodes())
        if (n.Get() == &panel) return true;
    return false;
}

}  // namespace ladle
