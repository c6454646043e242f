#pragma once
// A value per cell kept flat over a rectangle of cells (an island's tile
// matrix and a margin of sea), with a hash for the rare cells beyond it, so
// that searches over a whole island index an array instead of hashing every
// cell. Cells never set read as the grid's empty value.

#include "IsoEngine/IsoCell.h"

#include <algorithm>
#include <cstddef>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
class CellGrid {
public:
    static constexpr std::size_t BEYOND = static_cast<std::size_t>(-1);

    explicit CellGrid(T empty = T{}) : _empty(std::move(empty)) {}

    // Keeps the cells from low to high (both inclusive) flat; the values set
    // so far are kept. Rectangles above MAX_FLAT_CELLS stay in the hash.
    void Cover(IsoCell low, IsoCell high)
    {
        if (low == _low && high == _high) {
            return;
        }
        const long long columns = static_cast<long long>(high.x) - low.x + 1;
        const long long rows = static_cast<long long>(high.y) - low.y + 1;
        if (columns <= 0 || rows <= 0 || columns * rows > MAX_FLAT_CELLS) {
            return;
        }
        std::vector<std::pair<IsoCell, T>> kept = Values();
        _low = low;
        _high = high;
        _columns = static_cast<std::size_t>(columns);
        _rows = static_cast<std::size_t>(rows);
        _flat.assign(_columns * _rows, _empty);
        _beyond.clear();
        for (auto& [cell, value] : kept) {
            At(cell) = std::move(value);
        }
    }

    // Every cell back to the empty value; the rectangle stays.
    void Clear()
    {
        std::fill(_flat.begin(), _flat.end(), _empty);
        _beyond.clear();
    }

    // The cells beyond the rectangle back to the empty value.
    void ClearBeyond() { _beyond.clear(); }

    std::size_t Slot(IsoCell cell) const
    {
        const long long column = static_cast<long long>(cell.x) - _low.x;
        const long long row = static_cast<long long>(cell.y) - _low.y;
        if (column < 0 || row < 0 || column >= static_cast<long long>(_columns) || row >= static_cast<long long>(_rows)) {
            return BEYOND;
        }
        return static_cast<std::size_t>(row) * _columns + static_cast<std::size_t>(column);
    }

    // Whether the cell and its four side neighbours are all flat.
    bool Inner(IsoCell cell) const
    {
        const long long column = static_cast<long long>(cell.x) - _low.x;
        const long long row = static_cast<long long>(cell.y) - _low.y;
        return column > 0 && row > 0 && column + 1 < static_cast<long long>(_columns) && row + 1 < static_cast<long long>(_rows);
    }

    // The slot steps to the side neighbours left, right, up and down.
    std::ptrdiff_t RowStep() const { return static_cast<std::ptrdiff_t>(_columns); }

    T& AtSlot(std::size_t slot) { return _flat[slot]; }
    const T& AtSlot(std::size_t slot) const { return _flat[slot]; }

    // Beyond the rectangle a cell's entry is made on first use.
    T& At(IsoCell cell)
    {
        const std::size_t slot = Slot(cell);
        return slot != BEYOND ? _flat[slot] : _beyond.try_emplace(cell, _empty).first->second;
    }

    const T& Get(IsoCell cell) const
    {
        const std::size_t slot = Slot(cell);
        if (slot != BEYOND) {
            return _flat[slot];
        }
        const auto found = _beyond.find(cell);
        return found != _beyond.end() ? found->second : _empty;
    }

private:
    // Two million cells, some fifty times an island; larger maps keep their cells hashed.
    static constexpr long long MAX_FLAT_CELLS = 1LL << 21;

    std::vector<std::pair<IsoCell, T>> Values() const
    {
        std::vector<std::pair<IsoCell, T>> values;
        for (std::size_t slot = 0; slot < _flat.size(); ++slot) {
            if (!(_flat[slot] == _empty)) {
                values.emplace_back(IsoCell{_low.x + static_cast<int>(slot % _columns), _low.y + static_cast<int>(slot / _columns)},
                    _flat[slot]);
            }
        }
        for (const auto& [cell, value] : _beyond) {
            if (!(value == _empty)) {
                values.emplace_back(cell, value);
            }
        }
        return values;
    }

    T _empty;
    std::vector<T> _flat;
    std::unordered_map<IsoCell, T> _beyond;
    IsoCell _low{0, 0};
    IsoCell _high{-1, -1};
    std::size_t _columns = 0;
    std::size_t _rows = 0;
};
