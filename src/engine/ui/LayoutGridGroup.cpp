/*
 * Arranges children in a grid of equal cells, wrapping them into rows or columns.
 * ComputeLayoutInput reports the sizes the grid asks for and SetLayout places the children, each
 * called once per axis. Widths must be settled before axis 1 is handled, since a flexible grid
 * counts its columns from the node's current width. Setters only store a value and mark the layout
 * as changed.
 */
#include "engine/ui/LayoutGridGroup.h"

#include "engine/scene/EnumField.h"

#include <climits>
#include <cmath>

namespace engine {

namespace {

// Fields reads and writes these names as text, so renaming one makes data holding the old name
// fail to match: EnumField logs an error and keeps the current value.
constexpr std::array<std::pair<GridLayoutGroup::Corner, std::string_view>, 4> CornerNames{{
    {GridLayoutGroup::Corner::UpperLeft, "UpperLeft"},
    {GridLayoutGroup::Corner::UpperRight, "UpperRight"},
    {GridLayoutGroup::Corner::LowerLeft, "LowerLeft"},
    {GridLayoutGroup::Corner::LowerRight, "LowerRight"},
}};
constexpr std::array<std::pair<GridLayoutGroup::Axis, std::string_view>, 2> AxisNames{{
    {GridLayoutGroup::Axis::Horizontal, "Horizontal"},
    {GridLayoutGroup::Axis::Vertical, "Vertical"},
}};
constexpr std::array<std::pair<GridLayoutGroup::Constraint, std::string_view>, 3> ConstraintNames{{
    {GridLayoutGroup::Constraint::Flexible, "Flexible"},
    {GridLayoutGroup::Constraint::FixedColumnCount, "FixedColumnCount"},
    {GridLayoutGroup::Constraint::FixedRowCount, "FixedRowCount"},
}};

// Rounds up so that a partly filled line counts as a whole one: 7 children at 3 per line give (7 +
// 2) / 3 = 3 lines.
int CeilDiv(int a, int b) {
    return b <= 0 ? a : (a + b - 1) / b;
}

}  // namespace

void GridLayoutGroup::SetCellSize(vec2 size) {
    cellSize_ = size;
    Changed();
}

void GridLayoutGroup::SetSpacing(vec2 spacing) {
    spacing_ = spacing;
    Changed();
}

void GridLayoutGroup::SetStartCorner(Corner c) {
    startCorner_ = c;
    Changed();
}

void GridLayoutGroup::SetStartAxis(Axis a) {
    startAxis_ = a;
    Changed();
}

void GridLayoutGroup::SetConstraint(Constraint c, int count) {
    constraint_ = c;
    constraintCount_ = std::max(1, count);
    Changed();
}

int GridLayoutGroup::CellsThatFit(int axis) const {
    const float step = cellSize_[axis] + spacing_[axis];
    if (step <= 0) return INT_MAX;
    const float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    // The last cell has no spacing after it, so one spacing is added to the room. With cells of
    // 100, spacing 10, no padding and a width of 320, 330 / 110 gives 3 cells; without it, 2. The
    // 0.001 keeps float error from losing a cell that fits exactly.
    const float room = GetNode().Size()[axis] - padding + spacing_[axis] + 0.001f;
    // At least one cell, even when the node is smaller than a cell, so callers can divide by the
    // result.
    return std::max(1, static_cast<int>(std::floor(room / step)));
}

void GridLayoutGroup::ComputeLayoutInput(int axis) {
    const int n = static_cast<int>(LayoutChildren().size());
    const int count = std::max(1, constraintCount_);
    int minCells = 0, preferredCells = 0;
    if (axis == 0) {
        if (constraint_ == Constraint::FixedColumnCount) {
            minCells = preferredCells = count;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minCells = preferredCells = CeilDiv(n, count);
        } else {
            minCells = 1;
            // Prefers a roughly square grid: 7 children have a root of about 2.65, so 3 columns.
            preferredCells = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
        }
    } else {
        if (constraint_ == Constraint::FixedColumnCount) {
            minCells = CeilDiv(n, count);
        } else if (constraint_ == Constraint::FixedRowCount) {
            minCells = count;
        } else {
            minCells = CeilDiv(n, CellsThatFit(0));  // rows that the current width needs
        }
        // Rows can't be squeezed once the columns are known, so the minimum and preferred heights
        // are equal.
        preferredCells = minCells;
    }
    const float padding = axis == 0 ? padding_.Horizontal() : padding_.Vertical();
    auto extent = [&](int cells) {
        // Three cells of 100 with spacing 10 and padding 20 take 20 + 330 - 10 = 340. No cells
        // leave the padding alone, as there is no trailing spacing to take off.
        return cells <= 0 ? padding : padding + (cellSize_[axis] + spacing_[axis]) * cells - spacing_[axis];
    };
    SetTotals(axis, extent(minCells), extent(preferredCells), -1);
}

void GridLayoutGroup::SetLayout(int axis) {
    const std::vector<Node*> children = LayoutChildren();
    if (axis == 0) {
        // Widths now; positions once the heights are known.
        for (Node* child : children)
            SetChildAlongAxis(*child, 0, 0, cellSize_.x);
        return;
    }
    const int n = static_cast<int>(children.size());
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = std::max(1, constraintCount_);
        rows = CeilDiv(n, columns);
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = std::max(1, constraintCount_);
        columns = CeilDiv(n, rows);
    } else {
        columns = CellsThatFit(0);
        rows = CellsThatFit(1);
    }
    // Cells fill a line (a row, or a column when filling by column) before the next; the grid that exists is
    // what gets aligned, however much room the group has.
    const bool byRow = startAxis_ == Axis::Horizontal;
    const int perLine = std::max(1, byRow ? columns : rows);
    const int lines = std::max(1, CeilDiv(n, perLine));
    // A single short line counts only its own cells: 2 children with room for 5 are aligned as a
    // block 2 wide. The lower bound of 1 keeps the size below from going negative when there are
    // no children.
    const int inLine = std::clamp(n, 1, perLine);
    const int usedColumns = byRow ? inLine : lines;
    const int usedRows = byRow ? lines : inLine;
    const vec2 required{usedColumns * cellSize_.x + (usedColumns - 1) * spacing_.x,
                        usedRows * cellSize_.y + (usedRows - 1) * spacing_.y};
    const vec2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    const bool fromRight = startCorner_ == Corner::UpperRight || startCorner_ == Corner::LowerRight;
    const bool fromBottom = startCorner_ == Corner::LowerLeft || startCorner_ == Corner::LowerRight;
    for (int i = 0; i < n; ++i) {
        int column = byRow ? i % perLine : i / perLine;
        int row = byRow ? i / perLine : i % perLine;
        // Mirrors within the used cells, not the available ones. In a 3-column grid filled by row,
        // child 3 starts at column 0, row 1, and moves to column 2 from a right corner.
        if (fromRight) column = usedColumns - 1 - column;
        if (fromBottom) row = usedRows - 1 - row;
        // Replaces the x of 0 set in the horizontal pass.
        SetChildAlongAxis(*children[i], 0, start.x + (cellSize_.x + spacing_.x) * column, cellSize_.x);
        SetChildAlongAxis(*children[i], 1, start.y + (cellSize_.y + spacing_.y) * row, cellSize_.y);
    }
}

void GridLayoutGroup::Fields(FieldVisitor& f) {
    LayoutGroup::Fields(f);
    f("cellSize", cellSize_);
    f("spacing", spacing_);
    EnumField(f, "startCorner", startCorner_, CornerNames);
    EnumField(f, "startAxis", startAxis_, AxisNames);
    EnumField(f, "constraint", constraint_, ConstraintNames);
    // Unlike SetConstraint, this doesn't raise the count to 1, which is why the layout methods
    // clamp it again before dividing.
    f("constraintCount", constraintCount_);
}

}  // namespace engine
