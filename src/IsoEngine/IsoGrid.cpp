/*
 * Maps cells to world points and back, and measures steps between cells. The conversions share one
 * linear mapping, scaled by half the cell size and shifted by the origin, which WorldToCell
 * inverts.
 */
#include "IsoEngine/IsoGrid.h"

#include <cmath>
#include <numbers>

IsoGrid::IsoGrid(engine::Vector2 cellSize, engine::Vector2 origin) : _cellSize(cellSize), _origin(origin) {}

engine::Vector2 IsoGrid::CellToWorld(IsoCell cell) const
{
    const auto x = static_cast<float>(cell.x);
    const auto y = static_cast<float>(cell.y);
    return _origin + engine::Vector2{(x - y) * _cellSize.x * 0.5f, (x + y) * _cellSize.y * 0.5f};
}

engine::Vector2 IsoGrid::CellToWorld(engine::Vector2 cell) const
{
    const auto ix = static_cast<int>(std::trunc(cell.x));
    const auto iy = static_cast<int>(std::trunc(cell.y));
    const auto base = CellToWorld(IsoCell{ix, iy});
    return {base.x + (cell.x - static_cast<float>(ix)) * _cellSize.x,
        base.y + (static_cast<float>(iy) - cell.y + 0.5f) * _cellSize.y};
}

engine::Vector2 IsoGrid::CellCenterWorld(IsoCell cell) const
{
    return CellToWorld(cell) + engine::Vector2{0.0f, _cellSize.y * 0.5f};
}

engine::Vector2 IsoGrid::CellTopWorld(IsoCell cell) const
{
    return CellToWorld(cell) + engine::Vector2{0.0f, _cellSize.y};
}

IsoCell IsoGrid::WorldToCell(engine::Vector2 point) const
{
    const auto local = point - _origin;
    const float across = local.x / (_cellSize.x * 0.5f);
    const float up = local.y / (_cellSize.y * 0.5f);
    // With 1 by 0.5 cells and a zero origin, the centre (0.5, 1.0) of cell (2, 1) gives across 1
    // and up 4, hence floor(2.5) and floor(1.5). Floor also holds below zero, where a cast would
    // round up.
    return {static_cast<int>(std::floor((up + across) * 0.5f)), static_cast<int>(std::floor((up - across) * 0.5f))};
}

int IsoGrid::Direction(IsoCell from, IsoCell to)
{
    const double dx = to.x - from.x;
    const double dy = from.y - to.y;
    double angle = std::atan2(dy, dx) * 180.0 / std::numbers::pi + 45.0;
    // A step toward −y gives 135 and ceil(1.5) = 2. An equal step along +x and +y gives 0, which
    // must become 360 to yield 4 rather than 0.
    if (angle <= 0.0) {
        angle += 360.0;
    }
    return static_cast<int>(std::ceil(angle / 90.0));
}

double IsoGrid::Distance(IsoCell a, IsoCell b) { return std::hypot(static_cast<double>(a.x - b.x), static_cast<double>(a.y - b.y)); }
