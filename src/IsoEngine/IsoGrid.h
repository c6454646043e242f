#pragma once
// The geometry of the iso grid, in one place. Cells are diamonds: +x runs up
// and right on the screen, +y up and left, so a larger y lies further back.
// An object's anchor is the maximum corner of its footprint and its pivot is
// the top corner of the anchor's diamond. The cell size (width and height of
// a diamond in world units) is the tile map's setting.

#include "IsoEngine/IsoCell.h"

#include "engine/core/Vector.h"

#include <array>

class IsoGrid {
public:
    static constexpr engine::Vector2 DefaultCellSize{1.0f, 0.5f};
    // The facing of a step: 1 toward +x, 2 toward −y, 3 toward −x, 4 toward +y.
    static constexpr std::array<IsoCell, 4> DIRECTIONS{{{1, 0}, {0, -1}, {-1, 0}, {0, 1}}};

    explicit IsoGrid(engine::Vector2 cellSize = DefaultCellSize, engine::Vector2 origin = {});

    engine::Vector2 CellSize() const { return _cellSize; }

    // The bottom corner of the cell's diamond.
    engine::Vector2 CellToWorld(IsoCell cell) const;
    // A fractional cell: the whole part as a cell, the fractions along world x
    // and (inverted, from the diamond's middle) along world y.
    engine::Vector2 CellToWorld(engine::Vector2 cell) const;
    engine::Vector2 CellCenterWorld(IsoCell cell) const;
    // Where objects anchored on the cell stand.
    engine::Vector2 CellTopWorld(IsoCell cell) const;
    IsoCell WorldToCell(engine::Vector2 point) const;

    // The footprint's minimum corner of an object of that size anchored there.
    static constexpr IsoCell FootprintMin(IsoCell anchor, IsoCell size) { return anchor - size + IsoCell{1, 1}; }
    static constexpr IsoCell RotatedSize(IsoCell size, bool rotated) { return rotated ? IsoCell{size.y, size.x} : size; }
    // The facing of a step from one cell to another; a step in place faces 1.
    static int Direction(IsoCell from, IsoCell to);
    // The straight-line distance between the two cells, in cells.
    static double Distance(IsoCell a, IsoCell b);
    // The depth of an object standing at that world height with that footprint
    // depth: the middle of the footprint's far edge. Smaller is nearer.
    float StandingDepth(float worldY, int sizeY) const { return worldY + _cellSize.y * static_cast<float>(sizeY) * -0.5f; }

private:
    engine::Vector2 _cellSize;
    engine::Vector2 _origin;
};
