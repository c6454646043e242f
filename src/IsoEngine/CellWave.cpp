/*
 * Keeps the marks, parents and queue of a wave search in flat arrays over an area widened by a
 * margin. SetArea sizes them, Begin seeds a wave from one cell, and PathTo walks the parents back
 * from a target. The arrays are reused from wave to wave, with rising mark values telling the
 * waves apart.
 */
#include "IsoEngine/CellWave.h"

#include <algorithm>
#include <limits>

void CellWave::SetArea(IsoCell min, IsoCell max)
{
    if (min.x > max.x || min.y > max.y) {
        min = {0, 0};
        max = {-1, -1};
    }
    // An unchanged area returns early only once the arrays have been allocated.
    if (min == _min && max == _max && !_marks.empty()) {
        return;
    }
    _min = min;
    _max = max;
    _lowX = min.x - MARGIN;
    _lowY = min.y - MARGIN;
    _columns = max.x - min.x + 1 + 2 * MARGIN;
    _rows = max.y - min.y + 1 + 2 * MARGIN;
    // Left, right, up, down, then the diagonals, as the path finder's wave.
    _offsets = {-1, 1, -_columns, _columns, -_columns - 1, -_columns + 1, _columns + 1, _columns - 1};
    _marks.assign(CellCount(), 0);
    _parents.assign(CellCount(), 0);
    _queue.clear();
    _queue.reserve(CellCount());
    _base = 1;
    _top = 0;
}

// A start may lie one cell outside the area. The first test rejects the empty area, whose bounds 0
// and -1 would otherwise still admit cells -1 and 0.
bool CellWave::CanStartAt(IsoCell cell) const
{
    return _min.x <= _max.x && cell.x >= _min.x - 1 && cell.x <= _max.x + 1 && cell.y >= _min.y - 1 && cell.y <= _max.y + 1;
}

bool CellWave::Holds(IsoCell cell) const
{
    return cell.x >= _lowX && cell.x < _lowX + _columns && cell.y >= _lowY && cell.y < _lowY + _rows;
}

int CellWave::IndexOf(IsoCell cell) const { return (cell.y - _lowY) * _columns + (cell.x - _lowX); }

// Inverse of IndexOf: with both lows at -2 and 14 columns, cell (3, 1) has index 3 * 14 + 5 = 47,
// which gives back (3, 1).
IsoCell CellWave::CellAt(int index) const { return {_lowX + index % _columns, _lowY + index / _columns}; }

CellWave::Path CellWave::PathTo(IsoCell toPos) const
{
    Path path{toPos};
    if (!Reached(toPos)) {
        return path;
    }
    for (int cell = IndexOf(toPos);;) {
        // The start is its own parent and is pushed once more before the loop ends: A to B to C
        // comes out as A, A, B, C. An unreached target gives a path of one cell.
        const int parent = _parents[static_cast<std::size_t>(cell)];
        path.push_back(CellAt(parent));
        if (parent == cell) {
            break;
        }
        cell = parent;
    }
    std::reverse(path.begin(), path.end());
    return path;
}

void CellWave::Begin(int start, bool diagonal)
{
    // Room for one mark a ring: a wave has at most as many rings as cells.
    if (_top >= std::numeric_limits<std::uint32_t>::max() - CellCount() - 2) {
        std::fill(_marks.begin(), _marks.end(), 0);
        _top = 0;
    }
    // The new base exceeds the previous top, so marks up to that top stay below this wave's
    // without clearing the array.
    _base = _top + 1;
    _top = _base;
    _neighbours = diagonal ? _offsets.size() : 4;
    _queue.clear();
    _queue.push_back(start);
    _marks[static_cast<std::size_t>(start)] = _base;
    _parents[static_cast<std::size_t>(start)] = start;
}
