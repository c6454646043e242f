#include "IsoEngine/PathFinder.h"

#include "IsoEngine/IsoObject.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/IsoTileMatrixAbstract.h"
#include "IsoEngine/PriorityQueue.h"
#include "Map/DynamicLoadObjectCorrector.h"

#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

bool FitsAt(const IsoObject& isoObject, IsoCell cell)
{
    const auto* container = isoObject.Container();
    return container != nullptr && container->CanAddChild(isoObject, cell);
}

// The cells one search has reached, each with the index of the offset it was
// reached by: flat over the matrix and a one-cell margin, a hash for cells
// beyond (walkers that may leave the map). A stamp per search tells this
// search's cells from older ones, so nothing is cleared between searches.
class SearchMarks {
public:
    static constexpr std::uint8_t START = 0xFF;

    void Begin(const IsoTileMatrixAbstract* matrix)
    {
        _columns = 0;
        _rows = 0;
        if (matrix != nullptr) {
            const long long columns = static_cast<long long>(matrix->MaxTile.x) - matrix->MinTile.x + 3;
            const long long rows = static_cast<long long>(matrix->MaxTile.y) - matrix->MinTile.y + 3;
            if (columns > 0 && rows > 0 && columns * rows <= MAX_FLAT_CELLS) {
                _lowX = static_cast<long long>(matrix->MinTile.x) - 1;
                _lowY = static_cast<long long>(matrix->MinTile.y) - 1;
                _columns = columns;
                _rows = rows;
            }
        }
        const auto cells = static_cast<std::size_t>(_columns * _rows);
        if (_marks.size() < cells) {
            _marks.resize(cells);
        }
        if (++_stamp == 0) {
            std::fill(_marks.begin(), _marks.end(), Mark{});
            _stamp = 1;
        }
        _beyond.clear();
    }

    bool Reached(IsoCell cell) const
    {
        const std::size_t slot = Slot(cell);
        return slot != NONE ? _marks[slot].stamp == _stamp : _beyond.contains(cell);
    }

    void Reach(IsoCell cell, std::uint8_t offset)
    {
        const std::size_t slot = Slot(cell);
        if (slot != NONE) {
            _marks[slot] = {_stamp, offset};
        } else {
            _beyond[cell] = offset;
        }
    }

    std::uint8_t OffsetOf(IsoCell cell) const
    {
        const std::size_t slot = Slot(cell);
        return slot != NONE ? _marks[slot].offset : _beyond.at(cell);
    }

private:
    // A million cells of eight bytes: larger grids keep their cells in the hash.
    static constexpr long long MAX_FLAT_CELLS = 1LL << 20;
    static constexpr std::size_t NONE = static_cast<std::size_t>(-1);

    struct Mark {
        std::uint32_t stamp = 0;
        std::uint8_t offset = 0;
    };

    std::size_t Slot(IsoCell cell) const
    {
        const long long column = cell.x - _lowX;
        const long long row = cell.y - _lowY;
        if (column < 0 || column >= _columns || row < 0 || row >= _rows) {
            return NONE;
        }
        return static_cast<std::size_t>(row * _columns + column);
    }

    std::vector<Mark> _marks;
    std::unordered_map<IsoCell, std::uint8_t> _beyond;
    long long _lowX = 0;
    long long _lowY = 0;
    long long _columns = 0;
    long long _rows = 0;
    std::uint32_t _stamp = 0;
};

// The open list of the search in the order of PriorityQueue: the least
// priority first, the earliest queued among equals. Priorities are whole
// distances, so near ones go to a first-in first-out bucket each; the rare
// far ones (beyond every bucket) wait in a PriorityQueue behind them.
class DistanceQueue {
public:
    void Clear()
    {
        for (Bucket& bucket : _buckets) {
            bucket.cells.clear();
            bucket.head = 0;
        }
        _far.Clear();
        _lowest = 0;
        _nearCount = 0;
    }

    bool Empty() const { return _nearCount == 0 && _far.Count() == 0; }

    void Push(IsoCell cell, double priority)
    {
        if (!(priority >= 0.0 && priority < static_cast<double>(MAX_BUCKETS))) {
            _far.Enqueue(cell, priority);
            return;
        }
        const auto index = static_cast<std::size_t>(priority);
        if (index >= _buckets.size()) {
            _buckets.resize(index + 1);
        }
        _buckets[index].cells.push_back(cell);
        _lowest = std::min(_lowest, index);
        ++_nearCount;
    }

    IsoCell Pop()
    {
        if (_nearCount == 0) {
            return _far.Dequeue();
        }
        while (_buckets[_lowest].head == _buckets[_lowest].cells.size()) {
            ++_lowest;
        }
        Bucket& bucket = _buckets[_lowest];
        const IsoCell cell = bucket.cells[bucket.head++];
        if (bucket.head == bucket.cells.size()) {
            bucket.cells.clear();
            bucket.head = 0;
        }
        --_nearCount;
        return cell;
    }

private:
    static constexpr std::size_t MAX_BUCKETS = 1 << 16;

    struct Bucket {
        std::vector<IsoCell> cells;
        std::size_t head = 0;
    };

    std::vector<Bucket> _buckets;
    PriorityQueue<IsoCell> _far;
    std::size_t _lowest = 0;
    std::size_t _nearCount = 0;
};

// The marks and the open list kept from search to search; a search started
// from inside a step test gets its own.
struct SearchScratch {
    SearchMarks Marks;
    DistanceQueue Frontier;
    bool Busy = false;
};

class ScratchLease {
public:
    ScratchLease()
    {
        thread_local SearchScratch shared;
        _scratch = shared.Busy ? &_own.emplace() : &shared;
        _scratch->Busy = true;
    }
    ~ScratchLease() { _scratch->Busy = false; }
    ScratchLease(const ScratchLease&) = delete;
    ScratchLease& operator=(const ScratchLease&) = delete;

    SearchScratch& operator*() const { return *_scratch; }

private:
    std::optional<SearchScratch> _own;
    SearchScratch* _scratch = nullptr;
};

const IsoTileMatrixAbstract* TileMatrixOf(const IsoObject& isoObject)
{
    const auto* container = isoObject.Container();
    return container != nullptr ? container->TileMatrix.get() : nullptr;
}

// No step cost: every reached cell keeps cost 0, so a cell is queued once, by
// the first cell reaching it, and the queue orders by distance alone.
template <typename StepTest>
std::optional<PathFinder::Path> GreedySearch(IsoCell fromPoint, IsoCell toPoint, const IsoObject& isoObject,
    bool diagonal, const StepTest& canMove)
{
    const ScratchLease lease;
    SearchMarks& marks = (*lease).Marks;
    DistanceQueue& frontier = (*lease).Frontier;
    marks.Begin(TileMatrixOf(isoObject));
    frontier.Clear();
    frontier.Push(fromPoint, 0.0);
    marks.Reach(fromPoint, SearchMarks::START);
    const std::size_t offsets = diagonal ? PathFinder::PRIORITIES.size() : 4;
    while (!frontier.Empty()) {
        const IsoCell current = frontier.Pop();
        if (current == toPoint) {
            PathFinder::Path path{toPoint};
            for (IsoCell cell = toPoint; !(cell == fromPoint);) {
                cell = cell - PathFinder::PRIORITIES[marks.OffsetOf(cell)];
                path.push_back(cell);
            }
            if (fromPoint == toPoint) {
                path.push_back(fromPoint);
            }
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (std::size_t index = 0; index < offsets; ++index) {
            const IsoCell next = current + PathFinder::PRIORITIES[index];
            if (marks.Reached(next) || !canMove(isoObject, current, next, diagonal)) {
                continue;
            }
            marks.Reach(next, static_cast<std::uint8_t>(index));
            frontier.Push(next, PathFinder::Heuristic(next, toPoint));
        }
    }
    return std::nullopt;
}

constexpr std::array<IsoCell, 8> WaveNeighbours{
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

// A wave computed one call of its test at a time, so that the same steps serve
// the wave at once and the wave spread over frames.
class WaveSpread {
public:
    WaveSpread(const std::vector<IsoCell>& targets, PathFinder::WaveTest test, bool diagonal, bool checkTargetPoints)
        : _test(std::move(test)), _neighbours(diagonal ? WaveNeighbours.size() : 4),
          _targetsToCheck(checkTargetPoints ? targets : std::vector<IsoCell>{})
    {
        for (const IsoCell target : targets) {
            if (_currentIndex.emplace(target, _current.size()).second) {
                _current.emplace_back(target, target);
            }
        }
    }

    // Runs up to the next call of the test; false once the wave is complete.
    bool Step()
    {
        if (_checked < _targetsToCheck.size()) {
            _test(_targetsToCheck[_checked++], 0);
            return true;
        }
        while (!_current.empty()) {
            while (_cell < _current.size()) {
                const IsoCell cell = _current[_cell].first;
                while (_neighbour < _neighbours) {
                    const IsoCell neighbour = cell + WaveNeighbours[_neighbour++];
                    if (_done.contains(neighbour) || _currentIndex.contains(neighbour)) {
                        continue;
                    }
                    if (_test(neighbour, _layer)) {
                        Reach(neighbour, cell);
                    }
                    return true;
                }
                _neighbour = 0;
                ++_cell;
            }
            NextLayer();
        }
        return false;
    }

    PathFinder::Wave TakeWave() { return std::move(_done); }

private:
    // A later cell of the same layer replaces an earlier one as the cell reached from.
    void Reach(IsoCell neighbour, IsoCell from)
    {
        const auto [slot, added] = _nextIndex.emplace(neighbour, _next.size());
        if (added) {
            _next.emplace_back(neighbour, from);
        } else {
            _next[slot->second].second = from;
        }
    }

    void NextLayer()
    {
        for (const auto& [cell, from] : _current) {
            _done[cell] = from;
        }
        _current = std::move(_next);
        _currentIndex = std::move(_nextIndex);
        _next.clear();
        _nextIndex.clear();
        _cell = 0;
        ++_layer;
    }

    PathFinder::WaveTest _test;
    std::size_t _neighbours;
    std::vector<IsoCell> _targetsToCheck;
    std::size_t _checked = 0;
    PathFinder::Wave _done;
    // Each layer keeps its cells in the order they were reached.
    std::vector<std::pair<IsoCell, IsoCell>> _current;
    std::unordered_map<IsoCell, std::size_t> _currentIndex;
    std::vector<std::pair<IsoCell, IsoCell>> _next;
    std::unordered_map<IsoCell, std::size_t> _nextIndex;
    std::size_t _cell = 0;
    std::size_t _neighbour = 0;
    int _layer = 0;
};

engine::Routine SpreadWave(WaveSpread spread, int targetFps, engine::Promise<PathFinder::Wave> promise)
{
    DynamicLoadObjectCorrector corrector(targetFps);
    corrector.Start();
    while (spread.Step()) {
        if (corrector.NeedBreak()) {
            co_await engine::NextFrame{};
        }
    }
    corrector.Stop();
    promise.Resolve(spread.TakeWave());
}

} // namespace

double PathFinder::Heuristic(IsoCell a, IsoCell b)
{
    return std::abs(a.x - b.x) + std::abs(a.y - b.y);
}

std::optional<PathFinder::Path> PathFinder::GetPath(
    IsoCell fromPoint, IsoCell toPoint, const IsoObject& isoObject, bool diagonal, const StepTest& canMoveFunction)
{
    return GetPathAStar(fromPoint, toPoint, isoObject, diagonal, canMoveFunction);
}

std::optional<PathFinder::Path> PathFinder::GetPathAStar(
    IsoCell fromPoint, IsoCell toPoint, const IsoObject& isoObject, bool diagonal, const StepTest& canMoveFunction)
{
    if (!FitsAt(isoObject, fromPoint) || !FitsAt(isoObject, toPoint)) {
        return std::nullopt;
    }
    if (canMoveFunction) {
        return GreedySearch(fromPoint, toPoint, isoObject, diagonal, canMoveFunction);
    }
    return GreedySearch(fromPoint, toPoint, isoObject, diagonal, &PathFinder::CanMove);
}

bool PathFinder::CanMove(const IsoObject& isoObject, IsoCell fromPoint, IsoCell toPoint, bool diagonal)
{
    if (!FitsAt(isoObject, toPoint)) {
        return false;
    }
    const int dx = toPoint.x - fromPoint.x;
    const int dy = toPoint.y - fromPoint.y;
    const long long product = static_cast<long long>(dx) * dy;
    if (product == 0) {
        return true;
    }
    const bool diagonalStep = product == 1 || product == -1;
    if (!diagonal) {
        return !diagonalStep;
    }
    // Only a diagonal step has corner cells beside it; a longer jump has none
    // to test, whatever lies on the cell (0, 0).
    return !diagonalStep
        || (FitsAt(isoObject, {fromPoint.x + dx, fromPoint.y}) && FitsAt(isoObject, {fromPoint.x, fromPoint.y + dy}));
}

PathFinder::Wave PathFinder::getWave(IsoCell target, const WaveTest& canAddFunc, bool diagonal)
{
    return getWaveFromTargets({target}, canAddFunc, diagonal, false);
}

PathFinder::Wave PathFinder::getWaveFromTargets(
    const std::vector<IsoCell>& targets, const WaveTest& canAddFunc, bool diagonal, bool checkTargetPoints)
{
    WaveSpread spread(targets, canAddFunc, diagonal, checkTargetPoints);
    while (spread.Step()) {
    }
    return spread.TakeWave();
}

engine::Promise<PathFinder::Wave> PathFinder::GetWaveFromTargetsAsync(std::vector<IsoCell> targets, WaveTest canAddFunc,
    int targetFPS, engine::RoutineRunner& source, bool diagonal, bool checkTargetPoints)
{
    engine::Promise<Wave> promise;
    source.StartRoutine(SpreadWave(WaveSpread(targets, std::move(canAddFunc), diagonal, checkTargetPoints), targetFPS, promise));
    return promise;
}

PathFinder::Path PathFinder::getPathFromWave(const Wave& wave, IsoCell toPos)
{
    Path path{toPos};
    for (auto found = wave.find(toPos); found != wave.end(); found = wave.find(toPos)) {
        path.push_back(found->second);
        if (found->second == toPos) {
            break;
        }
        toPos = found->second;
    }
    std::reverse(path.begin(), path.end());
    return path;
}
