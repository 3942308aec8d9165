/*
 * Lines children up along one axis and fits them one by one across the other, with the same code
 * for rows and columns. ComputeLayoutInput adds up the children's sizes into the group's totals,
 * and SetLayout then compares those totals with the real size to share out spare room or shrink.
 * It must therefore run after ComputeLayoutInput for the same axis.
 */
#include "engine/ui/LayoutLinearGroup.h"

#include "engine/ui/LayoutSystem.h"

namespace engine {

void LinearLayoutGroup::SetSpacing(float spacing) {
    spacing_ = spacing;
    Changed();
}

void LinearLayoutGroup::SetControlChildSize(bool width, bool height) {
    controlSize_[0] = width;
    controlSize_[1] = height;
    Changed();
}

void LinearLayoutGroup::SetChildForceExpand(bool width, bool height) {
    forceExpand_[0] = width;
    forceExpand_[1] = height;
    Changed();
}

LinearLayoutGroup::ChildSizes LinearLayoutGroup::SizesOf(const Node& child, int axis) const {
    ChildSizes s;
    if (controlSize_[axis]) {
        s = {LayoutSystem::MinSize(child, axis), LayoutSystem::PreferredSize(child, axis),
             LayoutSystem::FlexibleSize(child, axis)};
    } else {
        const float size = child.Size()[axis];
        // A child the group may not resize has equal minimum and preferred sizes, so it neither
        // shrinks nor asks for room.
        s = {size, size, 0};
    }
    if (forceExpand_[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void LinearLayoutGroup::ComputeLayoutInput(int axis) {
    const float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    // A column (vertical_ true) gives false on axis 1 and true on axis 0; a row gives the reverse.
    const bool across = vertical_ != (axis == 1);  // the axis the children are not lined up on
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    const std::vector<Node*> children = LayoutChildren();
    for (const Node* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        if (across) {
            totalMin = std::max(totalMin, s.min + padding);
            totalPreferred = std::max(totalPreferred, s.preferred + padding);
            totalFlexible = std::max(totalFlexible, s.flexible);
        } else {
            totalMin += s.min + spacing_;
            totalPreferred += s.preferred + spacing_;
            totalFlexible += s.flexible;
        }
    }
    if (!across && !children.empty()) {
        // The loop added a gap after each child, one more than lies between them. With no children
        // there is none to take back.
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    SetTotals(axis, totalMin, totalPreferred, totalFlexible);
}

void LinearLayoutGroup::SetLayout(int axis) {
    const float size = GetNode().Size()[axis];
    const float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    const bool across = vertical_ != (axis == 1);
    const float align = AlignmentOnAxis(axis);
    const std::vector<Node*> children = LayoutChildren();

    if (across) {
        const float inner = size - padding;
        for (Node* child : children) {
            const ChildSizes s = SizesOf(*child, axis);
            // With size 200 and padding 20, a child with minimum 50 and preferred 120 gets 120, or
            // 180 when flexible.
            const float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            const float start = StartOffset(axis, required);
            if (controlSize_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                SetChildAlongAxis(*child, axis, start + (required - child->Size()[axis]) * align);
            }
        }
        return;
    }

    float pos = axis == 0 ? padding_.left : padding_.top;
    float perFlexible = 0;
    const float surplus = size - PreferredSize(axis);
    if (surplus > 0) {
        if (FlexibleSize(axis) == 0) {
            // The preferred total includes padding, which StartOffset adds again, so it is taken
            // off here.
            pos = StartOffset(axis, PreferredSize(axis) - padding);
        } else {
            // Pixels per unit of flexibility: a surplus of 100 over flexible sizes 1 and 3 gives
            // 25, so the children grow by 25 and 75.
            perFlexible = surplus / FlexibleSize(axis);
        }
    }
    // Short of room: every child shrinks from its preferred size toward its minimum by the same share.
    float minToPreferred = 0;
    // Equal totals would divide by zero. With minimum 100, preferred 300 and size 200 the share is
    // 0.5, so a child ranging from 40 to 100 gets 70. Spare room clamps it to 1, the full
    // preferred size.
    if (MinSize(axis) != PreferredSize(axis))
        minToPreferred = std::clamp((size - MinSize(axis)) / (PreferredSize(axis) - MinSize(axis)), 0.0f, 1.0f);
    for (Node* child : children) {
        const ChildSizes s = SizesOf(*child, axis);
        const float childSize = s.min + (s.preferred - s.min) * minToPreferred + s.flexible * perFlexible;
        if (controlSize_[axis]) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // The child keeps its size and is aligned inside its slot: 100 in a slot of 150 at
            // alignment 0.5 moves by 25. The next child still starts after the whole slot.
            SetChildAlongAxis(*child, axis, pos + (childSize - child->Size()[axis]) * align);
        }
        pos += childSize + spacing_;
    }
}

void LinearLayoutGroup::Fields(FieldVisitor& f) {
    LayoutGroup::Fields(f);
    f("spacing", spacing_);
    f("controlChildWidth", controlSize_[0]);
    f("controlChildHeight", controlSize_[1]);
    f("childForceExpandWidth", forceExpand_[0]);
    f("childForceExpandHeight", forceExpand_[1]);
}

}  // namespace engine
