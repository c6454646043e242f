#pragma once
// A uniform grid of square cells over world rectangles filed under small
// integer ids, so a point query looks only at the rectangles of the point's
// cell. A rectangle that would cover too many cells, or that lies beyond the
// grid's reach, is kept aside and offered to every query.

#include "engine/core/Vector.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class ColliderGrid {
public:
    // Empties the grid and sets the side of its cells (a positive length).
    void Reset(float cellSide);
    float CellSide() const { return _cellSide; }

    // Files the rectangle under the id, replacing what the id had.
    void Insert(int id, Rect bounds);
    void Remove(int id);

    // Appends each id whose rectangle may hold the point once, in no fixed order.
    void Candidates(Vector2 point, std::vector<int>& ids) const;

private:
    struct Span {
        int XMin = 0;
        int YMin = 0;
        int XMax = -1;
        int YMax = -1;
        bool Filed = false;
        bool Wide = false;
    };

    static std::uint64_t Key(int x, int y);
    // The cell of a coordinate, or false beyond the grid's reach.
    bool CellOf(float coordinate, int& cell) const;
    static void Unlist(std::vector<int>& ids, int id);

    float _cellSide = 0.0f;
    std::unordered_map<std::uint64_t, std::vector<int>> _cells;
    std::vector<int> _wide;
    std::vector<Span> _spans;
};

} // namespace engine
