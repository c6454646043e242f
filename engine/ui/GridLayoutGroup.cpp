/*
 * Turns a child count, a cell size and a constraint into the size a grid asks for, then into cell
 * positions. The horizontal steps work out the width and size the children; the vertical ones work
 * out the height and place the children on both axes. A flexible grid counts its columns from the
 * group's current width, so the vertical steps need that width to be set already.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"
#include "engine/ui/VectorAxis.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

namespace {

// Rounds up, so a partly filled line counts: 7 children at 3 per line give 3 lines.
int CeilDivide(int count, int per)
{
    return per > 0 ? (count + per - 1) / per : 0;
}

} // namespace

void GridLayoutGroup::SetConstraintCount(int count)
{
    SetProperty(_constraintCount, std::max(1, count));
}

void GridLayoutGroup::CalculateLayoutInputHorizontal()
{
    LayoutGroup::CalculateLayoutInputHorizontal();
    int count = static_cast<int>(RectChildren().size());
    int minColumns = 1;
    // A flexible grid prefers a roughly square shape: 10 children ask for 4 columns.
    int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (_constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = _constraintCount;
    } else if (_constraint == Constraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDivide(count, _constraintCount);
    }
    // Each column brings one spacing and the last is taken off again: 3 columns of 100 with
    // spacing 10 and padding 20 ask for 20 + 330 - 10 = 340.
    float padding = Padding().Horizontal();
    SetLayoutInputForAxis(padding + (_cellSize.x + _spacing.x) * static_cast<float>(minColumns) - _spacing.x,
        padding + (_cellSize.x + _spacing.x) * static_cast<float>(preferredColumns) - _spacing.x, -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical()
{
    int count = static_cast<int>(RectChildren().size());
    int minRows = 0;
    if (_constraint == Constraint::FixedColumnCount) {
        minRows = CeilDivide(count, _constraintCount);
    } else if (_constraint == Constraint::FixedRowCount) {
        minRows = _constraintCount;
    } else {
        minRows = CeilDivide(count, std::max(1, FittingCells(0)));
    }
    float space = Padding().Vertical() + (_cellSize.y + _spacing.y) * static_cast<float>(minRows) - _spacing.y;
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal()
{
    for (RectTransform* child : RectChildren()) {
        child->SetAnchors({0, 1}, {0, 1});
        child->SetSizeDelta(_cellSize);
    }
}

void GridLayoutGroup::SetLayoutVertical()
{
    int count = static_cast<int>(RectChildren().size());
    // The clamps below use the count as an upper bound, which must not fall under their lower
    // bound of 1.
    if (count == 0) {
        return;
    }
    CellCounts cells = CountCells();
    bool rowsFirst = _startAxis == Axis::Horizontal;
    int perMainAxis = std::max(1, rowsFirst ? cells.X : cells.Y);
    // Counts only the columns and rows in use, so alignment moves the occupied block: with room
    // for 8 columns but 5 children in one row, the block is 5 wide.
    int actualX = rowsFirst ? std::clamp(cells.X, 1, count) : std::clamp(cells.X, 1, CeilDivide(count, perMainAxis));
    int actualY = rowsFirst ? std::clamp(cells.Y, 1, CeilDivide(count, perMainAxis)) : std::clamp(cells.Y, 1, count);
    Vector2 required{static_cast<float>(actualX) * _cellSize.x + static_cast<float>(actualX - 1) * _spacing.x,
        static_cast<float>(actualY) * _cellSize.y + static_cast<float>(actualY - 1) * _spacing.y};
    Vector2 start{GetStartOffset(0, required.x), GetStartOffset(1, required.y)};
    // Relies on the order of Corner: odd values are the right corners, 2 and 3 the lower ones.
    bool fromRight = static_cast<int>(_startCorner) % 2 == 1;
    bool fromBottom = static_cast<int>(_startCorner) / 2 == 1;
    for (int i = 0; i < count; ++i) {
        // With 3 per row, child 4 lands in column 1 of row 1, counting from 0.
        int x = rowsFirst ? i % perMainAxis : i / perMainAxis;
        int y = rowsFirst ? i / perMainAxis : i % perMainAxis;
        x = fromRight ? actualX - 1 - x : x;
        y = fromBottom ? actualY - 1 - y : y;
        RectTransform& child = *RectChildren()[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (_cellSize.x + _spacing.x) * static_cast<float>(x), _cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (_cellSize.y + _spacing.y) * static_cast<float>(y), _cellSize.y);
    }
}

GridLayoutGroup::CellCounts GridLayoutGroup::CountCells() const
{
    int count = static_cast<int>(RectChildren().size());
    if (_constraint == Constraint::FixedColumnCount) {
        return {_constraintCount, std::max(1, CeilDivide(count, _constraintCount))};
    }
    if (_constraint == Constraint::FixedRowCount) {
        return {std::max(1, CeilDivide(count, _constraintCount)), _constraintCount};
    }
    return {FittingCells(0), FittingCells(1)};
}

// How many cells fit the group's size on the axis; unbounded for cells that
// take no room.
int GridLayoutGroup::FittingCells(int axis) const
{
    float step = AxisOf(_cellSize, axis) + AxisOf(_spacing, axis);
    if (step <= 0) {
        return INT_MAX;
    }
    float size = AxisOf(GetRectTransform().Size(), axis);
    float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    // The last cell needs no spacing after it, so one is added to the room: width 320 with cells
    // of 100 and spacing 10 gives 330 / 110 = 3. The small extra keeps rounding from losing a cell
    // that just fits.
    return std::max(1, static_cast<int>(std::floor((size - padding + AxisOf(_spacing, axis) + 0.001f) / step)));
}

} // namespace engine
