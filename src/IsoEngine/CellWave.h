#pragma once
// The path finder's breadth-first wave over a rectangle of cells kept in flat
// arrays, for searches that flood a whole island within one frame. It keeps
// the wave's order exactly: ring by ring, each ring in the order its cells
// were first reached, neighbours tried left, right, up, down (then the
// diagonals), a later cell of a ring replacing an earlier one as the cell a
// neighbour is reached from, and the start never tested. Cells are addressed
// by index; the arrays are kept between waves, so a wave allocates nothing
// once they have grown to the rectangle.

#include "IsoEngine/IsoCell.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

class CellWave {
public:
    using Path = std::vector<IsoCell>;

    // What the test answers for a cell. Last accepts it and ends the wave:
    // for a search that would refuse every later cell, the wave is the same.
    enum class Answer : std::uint8_t { Refuse, Accept, Last };

    // The rectangle min..max (both included) a test may accept cells of; a
    // wave starts inside it or next to it. An empty rectangle (min above max)
    // holds no cell.
    void SetArea(IsoCell min, IsoCell max);
    // A start inside the rectangle or on the ring of cells around it.
    bool CanStartAt(IsoCell cell) const;
    // The cell is stored: inside the rectangle or within two cells of it.
    bool Holds(IsoCell cell) const;
    int IndexOf(IsoCell cell) const;
    IsoCell CellAt(int index) const;
    // Cells stored in a row, the margin included.
    int Columns() const { return _columns; }
    // Cells stored, the margin included: the size of an array by index.
    std::size_t CellCount() const { return static_cast<std::size_t>(_columns) * static_cast<std::size_t>(_rows); }

    // Floods from start (CanStartAt) with test(index, ring) -> Answer, the
    // ring being 0 next to the start. The test must refuse every cell outside
    // the rectangle but may end the wave on one.
    template <typename Test>
    void Spread(IsoCell start, bool diagonal, Test&& test);

    bool Reached(IsoCell cell) const { return Holds(cell) && IsInWave(IndexOf(cell)); }
    // The reached cells in the order they were reached, the start first.
    const std::vector<int>& ReachedCells() const { return _queue; }
    // The route from the start (listed twice) to toPos; [toPos] when the wave
    // did not reach it.
    Path PathTo(IsoCell toPos) const;

private:
    static constexpr int MARGIN = 2;

    void Begin(int start, bool diagonal);
    bool IsInWave(int index) const { return _marks[static_cast<std::size_t>(index)] >= _base; }
    // A cell the current ring must skip: an earlier ring's or its own.
    bool IsBehind(int index, std::uint32_t ring) const
    {
        const std::uint32_t mark = _marks[static_cast<std::size_t>(index)];
        return mark >= _base && mark - _base <= ring;
    }

    IsoCell _min;
    IsoCell _max{-1, -1};
    int _lowX = 0;
    int _lowY = 0;
    int _columns = 0;
    int _rows = 0;
    std::array<int, 8> _offsets{};
    std::size_t _neighbours = 4;
    // _base + ring for the cells of this wave; older waves' marks lie below _base.
    std::vector<std::uint32_t> _marks;
    std::uint32_t _base = 1;
    // The highest mark given so far: the next wave's base lies above it.
    std::uint32_t _top = 0;
    std::vector<int> _parents;
    std::vector<int> _queue;
};

template <typename Test>
void CellWave::Spread(IsoCell start, bool diagonal, Test&& test)
{
    Begin(IndexOf(start), diagonal);
    std::size_t ringBegin = 0;
    for (std::uint32_t ring = 0; ringBegin < _queue.size(); ++ring) {
        const std::size_t ringEnd = _queue.size();
        const std::uint32_t nextMark = _base + ring + 1;
        _top = nextMark;
        for (std::size_t at = ringBegin; at < ringEnd; ++at) {
            const int cell = _queue[at];
            for (std::size_t offset = 0; offset < _neighbours; ++offset) {
                const int neighbour = cell + _offsets[offset];
                if (IsBehind(neighbour, ring)) {
                    continue;
                }
                const Answer answer = test(neighbour, static_cast<int>(ring));
                if (answer == Answer::Refuse) {
                    continue;
                }
                std::uint32_t& mark = _marks[static_cast<std::size_t>(neighbour)];
                if (mark != nextMark) {
                    mark = nextMark;
                    _queue.push_back(neighbour);
                }
                _parents[static_cast<std::size_t>(neighbour)] = cell;
                if (answer == Answer::Last) {
                    return;
                }
            }
        }
        ringBegin = ringEnd;
    }
}
