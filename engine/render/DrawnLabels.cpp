/*
 * Tells whether the same text was already drawn over a given box. Add files each box under the
 * grid cells it covers, and Repeats tests only the labels found in the cells of its own box. The
 * grid merely narrows the candidates; Overlaps decides. Boxes without cells go to a separate list
 * that every search goes through.
 */
#include "engine/render/DrawnLabels.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <iterator>
#include <optional>

namespace engine {

namespace {

// Cells of this many output pixels, hashed into a fixed number of buckets (a
// power of two); a box over more than MaxCellsASide cells a side is wide.
constexpr float CellPixels = 64;
constexpr std::size_t Buckets = 1024;
constexpr long long MaxCellsASide = 16;

struct Cell {
    long long x;
    long long y;
};

struct CellRange {
    Cell Low;
    Cell High;
};

// The cells a box covers, edges included; none for a wide box.
std::optional<CellRange> CellsOf(Rect box)
{
    constexpr float far = 1e12f;
    const float edges[] = {box.x, box.y, box.XMax(), box.YMax()};
    // Written as a negated comparison so that NaN is caught too. The limit keeps the casts to long
    // long below in range.
    if (std::any_of(std::begin(edges), std::end(edges), [](float edge) { return !(std::abs(edge) < far); })) {
        return std::nullopt;
    }
    // Floor keeps negative edges apart from cell 0: -1 falls in cell -1. A box from 60 to 130
    // covers cells 0 to 2.
    auto cell = [](float edge) { return static_cast<long long>(std::floor(edge / CellPixels)); };
    const CellRange range{{cell(box.x), cell(box.y)}, {cell(box.XMax()), cell(box.YMax())}};
    if (range.High.x - range.Low.x >= MaxCellsASide || range.High.y - range.Low.y >= MaxCellsASide) {
        return std::nullopt;
    }
    return range;
}

std::size_t BucketOf(Cell cell)
{
    // Unsigned arithmetic wraps, so negative cells hash without overflow. Cells that share a
    // bucket only cost extra tests.
    const auto mixed = static_cast<unsigned long long>(cell.x) * 0x9E3779B97F4A7C15ULL
        ^ static_cast<unsigned long long>(cell.y) * 0xC2B2AE3D27D4EB4FULL;
    return static_cast<std::size_t>(mixed >> 32) & (Buckets - 1);
}

template <typename Visit>
void ForEachCell(const CellRange& range, Visit&& visit)
{
    for (long long y = range.Low.y; y <= range.High.y; ++y) {
        for (long long x = range.Low.x; x <= range.High.x; ++x) {
            visit(Cell{x, y});
        }
    }
}

} // namespace

void DrawnLabels::Clear()
{
    // Emptied together, since links and wide entries are indices into the drawn labels.
    _drawn.clear();
    _heads.assign(Buckets, -1);
    _links.clear();
    _wide.clear();
}

bool DrawnLabels::Repeats(std::string_view text, Rect box) const
{
    auto over = [&](int index) { return Overlaps(index, text, box); };
    const auto cells = CellsOf(box);
    if (!cells) {
        // A box without cells cannot use the grid, so it is tested against every label.
        for (int index = 0; index < static_cast<int>(_drawn.size()); ++index) {
            if (over(index)) {
                return true;
            }
        }
        return false;
    }
    bool found = std::any_of(_wide.begin(), _wide.end(), over);
    ForEachCell(*cells, [&](Cell cell) {
        for (int link = _heads[BucketOf(cell)]; link >= 0 && !found; link = _links[static_cast<std::size_t>(link)].Next) {
            found = over(_links[static_cast<std::size_t>(link)].Label);
        }
    });
    return found;
}

void DrawnLabels::Add(std::string_view text, Rect box)
{
    if (_heads.empty()) {
        _heads.assign(Buckets, -1);
    }
    const int index = static_cast<int>(_drawn.size());
    _drawn.push_back({text, box});
    const auto cells = CellsOf(box);
    if (!cells) {
        _wide.push_back(index);
        return;
    }
    ForEachCell(*cells, [&](Cell cell) {
        // The reference stays valid because only the links grow here. New links go in front: the
        // first in a bucket has Next -1, and the second points back to it.
        int& head = _heads[BucketOf(cell)];
        _links.push_back({index, head});
        head = static_cast<int>(_links.size()) - 1;
    });
}

bool DrawnLabels::Overlaps(int index, std::string_view text, Rect box) const
{
    const Drawn& other = _drawn[static_cast<std::size_t>(index)];
    const float width = std::min(other.Box.XMax(), box.XMax()) - std::max(other.Box.x, box.x);
    const float height = std::min(other.Box.YMax(), box.YMax()) - std::max(other.Box.y, box.y);
    // Boxes that merely touch do not count: 0 to 10 against 10 to 20 gives width 0.
    return other.Text == text && width > 0 && height > 0;
}

} // namespace engine
