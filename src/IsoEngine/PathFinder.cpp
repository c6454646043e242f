#include "IsoEngine/PathFinder.h"

#include "IsoEngine/IsoObject.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/PriorityQueue.h"
#include "Map/DynamicLoadObjectCorrector.h"

#include "engine/core/RoutineRunner.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

bool FitsAt(const IsoObject& isoObject, IsoCell cell)
{
    const auto* container = isoObject.Container();
    return container != nullptr && container->CanAddChild(isoObject, cell);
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
    const StepTest& canMove = canMoveFunction ? canMoveFunction : StepTest{&PathFinder::CanMove};
    if (!FitsAt(isoObject, fromPoint) || !FitsAt(isoObject, toPoint)) {
        return std::nullopt;
    }
    // No step cost: every reached cell keeps cost 0, so a cell is queued once,
    // by the first cell reaching it, and the queue orders by distance alone.
    std::unordered_map<IsoCell, IsoCell> cameFrom;
    cameFrom.reserve(1024);
    PriorityQueue<IsoCell> frontier;
    frontier.Enqueue(fromPoint, 0.0);
    cameFrom[fromPoint] = fromPoint;
    const std::size_t offsets = diagonal ? PRIORITIES.size() : 4;
    while (frontier.Count() > 0) {
        const IsoCell current = frontier.Dequeue();
        if (current == toPoint) {
            Path path{toPoint};
            for (IsoCell cell = toPoint; !(cell == fromPoint);) {
                cell = cameFrom[cell];
                path.push_back(cell);
            }
            if (fromPoint == toPoint) {
                path.push_back(fromPoint);
            }
            std::reverse(path.begin(), path.end());
            return path;
        }
        for (std::size_t index = 0; index < offsets; ++index) {
            const IsoCell next = current + PRIORITIES[index];
            if (cameFrom.contains(next) || !canMove(isoObject, current, next, diagonal)) {
                continue;
            }
            cameFrom[next] = current;
            frontier.Enqueue(next, Heuristic(next, toPoint));
        }
    }
    return std::nullopt;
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
