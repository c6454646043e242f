#include "engine/scene/ColliderGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Cells one rectangle may cover before it is offered to every query instead.
constexpr long long GridMaxCellsPerRect = 64;
// Beyond this many cells from the origin a coordinate is out of the grid's reach.
constexpr float GridReach = 1.0e9f;
// Shapes test points through their inverse transform, bounds are found through
// the forward one: a hair of slack keeps a point on an edge in the right cells.
constexpr float GridSlack = 1.0e-4f;

} // namespace

void ColliderGrid::Reset(float cellSide)
{
    _cellSide = cellSide;
    _cells.clear();
    _wide.clear();
    for (Span& span : _spans) {
        span = {};
    }
}

std::uint64_t ColliderGrid::Key(int x, int y)
{
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(x)) << 32) | static_cast<std::uint32_t>(y);
}

bool ColliderGrid::CellOf(float coordinate, int& cell) const
{
    float scaled = std::floor(coordinate / _cellSide);
    if (!(std::fabs(scaled) < GridReach)) {
        return false;
    }
    cell = static_cast<int>(scaled);
    return true;
}

void ColliderGrid::Unlist(std::vector<int>& ids, int id)
{
    auto found = std::find(ids.begin(), ids.end(), id);
    if (found != ids.end()) {
        *found = ids.back();
        ids.pop_back();
    }
}

void ColliderGrid::Insert(int id, Rect bounds)
{
    Remove(id);
    if (static_cast<std::size_t>(id) >= _spans.size()) {
        _spans.resize(static_cast<std::size_t>(id) + 1);
    }
    float slack = GridSlack * (1.0f + std::max({std::fabs(bounds.x), std::fabs(bounds.y), std::fabs(bounds.XMax()),
                                          std::fabs(bounds.YMax())}));
    Span span;
    span.Filed = true;
    bool inReach = CellOf(bounds.x - slack, span.XMin) && CellOf(bounds.y - slack, span.YMin)
        && CellOf(bounds.XMax() + slack, span.XMax) && CellOf(bounds.YMax() + slack, span.YMax);
    long long cells = inReach ? (static_cast<long long>(span.XMax) - span.XMin + 1) * (static_cast<long long>(span.YMax) - span.YMin + 1) : 0;
    span.Wide = !inReach || cells > GridMaxCellsPerRect;
    if (span.Wide) {
        _wide.push_back(id);
    } else {
        for (int x = span.XMin; x <= span.XMax; ++x) {
            for (int y = span.YMin; y <= span.YMax; ++y) {
                _cells[Key(x, y)].push_back(id);
            }
        }
    }
    _spans[static_cast<std::size_t>(id)] = span;
}

void ColliderGrid::Remove(int id)
{
    if (static_cast<std::size_t>(id) >= _spans.size()) {
        return;
    }
    Span& span = _spans[static_cast<std::size_t>(id)];
    if (!span.Filed) {
        return;
    }
    if (span.Wide) {
        Unlist(_wide, id);
    } else {
        for (int x = span.XMin; x <= span.XMax; ++x) {
            for (int y = span.YMin; y <= span.YMax; ++y) {
                auto cell = _cells.find(Key(x, y));
                Unlist(cell->second, id);
                if (cell->second.empty()) {
                    _cells.erase(cell);
                }
            }
        }
    }
    span = {};
}

void ColliderGrid::Candidates(Vector2 point, std::vector<int>& ids) const
{
    int x = 0;
    int y = 0;
    ids.insert(ids.end(), _wide.begin(), _wide.end());
    // Only a rectangle beyond the reach can hold a point beyond it (or one that
    // is not a number, which no shape holds).
    if (!CellOf(point.x, x) || !CellOf(point.y, y)) {
        return;
    }
    if (auto cell = _cells.find(Key(x, y)); cell != _cells.end()) {
        ids.insert(ids.end(), cell->second.begin(), cell->second.end());
    }
}

} // namespace engine
