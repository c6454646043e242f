#pragma once
// Children in a grid of equal cells, filled row by row (or column by column)
// from a start corner. The number of columns comes from the constraint or, when
// flexible, from how many cells fit the group's width.

#include "engine/core/Vector.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size) { SetProperty(_cellSize, size); }
    Vector2 Spacing() const { return _spacing; }
    void SetSpacing(Vector2 spacing) { SetProperty(_spacing, spacing); }
    Corner StartCorner() const { return _startCorner; }
    void SetStartCorner(Corner corner) { SetProperty(_startCorner, corner); }
    Axis StartAxis() const { return _startAxis; }
    void SetStartAxis(Axis axis) { SetProperty(_startAxis, axis); }
    Constraint GetConstraint() const { return _constraint; }
    void SetConstraint(Constraint constraint) { SetProperty(_constraint, constraint); }
    // At least 1.
    int ConstraintCount() const { return _constraintCount; }
    void SetConstraintCount(int count);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    // Sizes every cell.
    void SetLayoutHorizontal() override;
    // Positions every cell on both axes, once all sizes are known.
    void SetLayoutVertical() override;

private:
    struct CellCounts {
        int X;
        int Y;
    };
    CellCounts CountCells() const;
    int FittingCells(int axis) const;

    Vector2 _cellSize{100, 100};
    Vector2 _spacing;
    Corner _startCorner = Corner::UpperLeft;
    Axis _startAxis = Axis::Horizontal;
    Constraint _constraint = Constraint::Flexible;
    int _constraintCount = 2;
};

} // namespace engine
