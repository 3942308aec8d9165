#pragma once
// Children in a row or a column: HorizontalLayoutGroup and VerticalLayoutGroup.
//
//     <VerticalLayoutGroup spacing="12" paddingTop="20" childAlignment="UpperCenter" controlChildHeight="true"/>
//
// Along the row, each child gets its preferred size when there is room, shrinks toward its minimum when
// there is not, and shares what is left by its flexible size. Across it, each child fills the group (clamped
// to its minimum and preferred size, or fully when flexible). A child's size is only changed on the axes whose
// "control child size" is on; otherwise the child keeps its own size and is only placed.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class LinearLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing);
    /// Whether the group sets its children's width (axis 0) or height (axis 1).
    void SetControlChildSize(bool width, bool height);
    /// Whether children share spare room on that axis even when they ask for none.
    void SetChildForceExpand(bool width, bool height);

    void ComputeLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    void Fields(FieldVisitor& f) override;

protected:
    explicit LinearLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    struct ChildSizes {
        float min, preferred, flexible;
    };
    ChildSizes SizesOf(const Node& child, int axis) const;

    bool vertical_;
    float spacing_ = 0;
    bool controlSize_[2] = {false, false};
    bool forceExpand_[2] = {false, false};
};

class HorizontalLayoutGroup final : public LinearLayoutGroup {
public:
    HorizontalLayoutGroup() : LinearLayoutGroup(false) {}
};

class VerticalLayoutGroup final : public LinearLayoutGroup {
public:
    VerticalLayoutGroup() : LinearLayoutGroup(true) {}
};

}  // namespace engine
