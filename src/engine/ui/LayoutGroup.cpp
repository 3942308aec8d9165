/*
 * Shares what the concrete groups need: the list of children taking part, the alignment sums and
 * the placing of one child on one axis. Setters store a value and mark the layout through Changed.
 * Changes that nobody reports are caught by a signature: the layout pass stores one after a
 * rebuild, and OnFrame marks the layout when the current one differs.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/EnumField.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutSystem.h"

#include <functional>

namespace engine {

void LayoutGroup::SetPadding(Padding p) {
    padding_ = p;
    Changed();
}

void LayoutGroup::SetChildAlignment(Align a) {
    childAlignment_ = a;
    Changed();
}

void LayoutGroup::Changed() {
    // A setter may run before there is a node; the value is then only stored.
    if (HasNode()) LayoutSystem::Mark(GetNode());
}

void LayoutGroup::OnFrame(float) {
    // Children come, go, change order or size without telling anyone: a cheap look once a frame.
    if (Signature() != signature_) Changed();
}

std::vector<Node*> LayoutGroup::LayoutChildren() const {
    std::vector<Node*> out;
    for (const auto& child : GetNode().Children()) {
        if (!child->ActiveSelf() || child->IsDestroying()) continue;
        if (const auto* e = child->Get<LayoutElement>(); e && e->Enabled() && e->IgnoreLayout()) continue;
        out.push_back(child.get());
    }
    return out;
}

// Mixing is order dependent, so swapping two siblings changes the result. Padding and alignment
// are left out because their setters mark the layout themselves.
std::size_t LayoutGroup::Signature() const {
    std::size_t h = 0;
    auto mix = [&h](std::size_t v) { h ^= v + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    auto mixFloat = [&mix](float v) { mix(std::hash<float>{}(v)); };
    const vec2 size = GetNode().Size();
    mixFloat(size.x);
    mixFloat(size.y);
    for (const auto& child : GetNode().Children()) {
        mix(std::hash<const void*>{}(child.get()));
        mix(child->ActiveSelf() ? 1 : 2);
        const vec2 s = child->Size();
        mixFloat(s.x);
        mixFloat(s.y);
    }
    return h;
}

void LayoutGroup::SetChildAlongAxis(Node& child, int axis, float pos, float size) {
    // Anchor the child to the group's left or top edge on this axis; the other axis is left alone.
    // A child placed but not sized keeps the size it has, stretched anchors or not.
    if (size < 0) size = child.Size()[axis];
    vec2 anchorMin = child.AnchorMin(), anchorMax = child.AnchorMax();
    const float edge = axis == 0 ? 0.0f : 1.0f;
    anchorMin[axis] = anchorMax[axis] = edge;
    child.SetAnchors(anchorMin, anchorMax);
    vec2 delta = child.SizeDelta();
    delta[axis] = size;
    child.SetSizeDelta(delta);
    const float extent = delta[axis];
    const float pivot = child.Pivot()[axis];
    vec2 anchored = child.AnchoredPosition();
    // Positions count downward from the top but anchored y grows upward, hence the minus signs.
    // With pos 20, size 50 and pivot 0.5, x becomes 45 and y becomes -45.
    anchored[axis] = axis == 0 ? pos + extent * pivot : -pos - extent * (1 - pivot);
    child.SetAnchoredPosition(anchored);
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    const vec2 f = AlignFactors(childAlignment_);
    return axis == 0 ? f.x : 1 - f.y;
}

float LayoutGroup::StartOffset(int axis, float required) const {
    const float withPadding = required + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float available = GetNode().Size()[axis];
    const float surplus = available - withPadding;
    // Width 300, padding 10 on both sides, content 100 and alignment 0.5 leave a surplus of 180,
    // so content starts at 100. A negative surplus makes centred content overflow both sides.
    return (axis == 0 ? padding_.left : padding_.top) + surplus * AlignmentOnAxis(axis);
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    // Preferred never drops below the minimum, which shrinking between the two relies on.
    totalPreferred_[axis] = std::max(min, preferred);
    totalFlexible_[axis] = flexible;
}

void LayoutGroup::Fields(FieldVisitor& f) {
    f("paddingLeft", padding_.left);
    f("paddingRight", padding_.right);
    f("paddingTop", padding_.top);
    f("paddingBottom", padding_.bottom);
    EnumField(f, "childAlignment", childAlignment_, AlignNames);
}

}  // namespace engine
