#pragma once
// Children in a grid of equal cells, filled row by row (or column by column) from a start corner.
//
//     <GridLayoutGroup cellSize="140,160" spacing="22,22" constraint="FixedColumnCount" constraintCount="3"/>

#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup final : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    /// Flexible: as many columns as fit the width. Otherwise a fixed number of columns or rows.
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    vec2 CellSize() const { return cellSize_; }
    void SetCellSize(vec2 size);
    vec2 Spacing() const { return spacing_; }
    void SetSpacing(vec2 spacing);
    void SetStartCorner(Corner c);
    /// Horizontal fills a row before the next.
    void SetStartAxis(Axis a);
    void SetConstraint(Constraint c, int count = 2);

    void ComputeLayoutInput(int axis) override;
    void SetLayout(int axis) override;
    void Fields(FieldVisitor& f) override;

private:
    /// How many cells fit along an axis in the group's current size.
    int CellsThatFit(int axis) const;

    vec2 cellSize_{100, 100};
    vec2 spacing_{0, 0};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
