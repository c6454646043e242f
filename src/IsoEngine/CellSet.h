#pragma once
// A set of cells on a CellGrid: flat over the rectangle it covers, hashed
// beyond it.

#include "IsoEngine/CellGrid.h"
#include "IsoEngine/IsoCell.h"

#include <cstddef>
#include <cstdint>

class CellSet {
public:
    // Keeps the cells from low to high (both inclusive) flat; the members stay.
    void Cover(IsoCell low, IsoCell high) { _members.Cover(low, high); }

    // True when the cell was not a member yet.
    bool insert(IsoCell cell)
    {
        std::uint8_t& member = _members.At(cell);
        if (member != 0) {
            return false;
        }
        member = 1;
        ++_size;
        return true;
    }
    bool contains(IsoCell cell) const { return _members.Get(cell) != 0; }
    std::size_t size() const { return _size; }
    bool empty() const { return _size == 0; }
    void clear();

private:
    CellGrid<std::uint8_t> _members;
    std::size_t _size = 0;
};
