/*
 * Checks the arithmetic of IsoGrid on its own, with no world or tilemap behind it. The static
 * helpers turn a step into a facing and an anchor with a size into a footprint, while a grid built
 * from a cell size and an optional origin maps cells to world points and back.
 */
#include "IsoEngine/IsoGrid.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(IsoGridTest, StepsFaceTheirDirectionAndDiagonalsStayWithinOneToFour)
{
    struct Case {
        IsoCell step;
        int direction;
    };
    const std::vector<Case> cases{
        {{1, 0}, 1}, {{0, -1}, 2}, {{-1, 0}, 3}, {{0, 1}, 4},
        {{1, -1}, 1}, {{-1, -1}, 2}, {{-1, 1}, 3}, {{1, 1}, 4},
        {{0, 0}, 1},
    };
    const IsoCell from{5, 5};
    for (const auto& [step, direction] : cases) {
        EXPECT_EQ(IsoGrid::Direction(from, from + step), direction) << step.x << "," << step.y;
    }
    for (std::size_t index = 0; index < IsoGrid::DIRECTIONS.size(); ++index) {
        EXPECT_EQ(IsoGrid::Direction({}, IsoGrid::DIRECTIONS[index]), static_cast<int>(index) + 1);
    }
}

TEST(IsoGridTest, CellsRoundTripThroughTheWorldAndLargerYLiesFurtherBack)
{
    const IsoGrid grid{{2.0f, 1.0f}, {10.0f, -4.0f}};
    for (const IsoCell cell : {IsoCell{0, 0}, IsoCell{3, -2}, IsoCell{-7, 11}}) {
        EXPECT_EQ(grid.WorldToCell(grid.CellCenterWorld(cell)), cell);
        EXPECT_FLOAT_EQ(grid.CellTopWorld(cell).y - grid.CellToWorld(cell).y, 1.0f);
    }
    EXPECT_GT(grid.CellCenterWorld({0, 1}).y, grid.CellCenterWorld({0, 0}).y);
    EXPECT_GT(grid.CellCenterWorld({1, 0}).x, grid.CellCenterWorld({0, 0}).x);
    EXPECT_LT(grid.CellCenterWorld({0, 1}).x, grid.CellCenterWorld({0, 0}).x);
}

TEST(IsoGridTest, FractionalCellsOffsetFromTheWholeCell)
{
    const IsoGrid grid{{2.0f, 1.0f}};
    const auto base = grid.CellToWorld(IsoCell{1, 2});
    // The fraction is not projected along the diagonal cell axes. 0.25 in x shifts the point by
    // 0.25 * 2 = 0.5, while 0.5 in y gives 2 - 2.5 + 0.5 = 0, no shift at all.
    const auto point = grid.CellToWorld(engine::Vector2{1.25f, 2.5f});
    EXPECT_FLOAT_EQ(point.x, base.x + 0.25f * 2.0f);
    EXPECT_FLOAT_EQ(point.y, base.y + (2.0f - 2.5f + 0.5f) * 1.0f);
    // Truncation toward zero on negative cells.
    const auto negative = grid.CellToWorld(engine::Vector2{-1.5f, 0.0f});
    // -1.5 becomes cell -1 with -0.5 left over, so the point lies 1 unit left of that cell.
    // Rounding down would start from cell -2 instead.
    EXPECT_FLOAT_EQ(negative.x, grid.CellToWorld(IsoCell{-1, 0}).x - 0.5f * 2.0f);
}

TEST(IsoGridTest, FootprintsAnchorAtTheirMaximumCornerAndRotationSwapsTheSize)
{
    // The minimum is anchor - size + 1 on each axis: 10 - 3 + 1 = 8 and 5 - 2 + 1 = 4.
    EXPECT_EQ(IsoGrid::FootprintMin({10, 5}, {3, 2}), (IsoCell{8, 4}));
    EXPECT_EQ(IsoGrid::FootprintMin({0, 0}, {1, 1}), (IsoCell{0, 0}));
    EXPECT_EQ(IsoGrid::RotatedSize({3, 2}, true), (IsoCell{2, 3}));
    EXPECT_EQ(IsoGrid::RotatedSize({3, 2}, false), (IsoCell{3, 2}));
}

} // namespace
