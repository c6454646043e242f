#include "IsoEngine/PathFinder.h"

#include "IsoEngine/IsoObject.h"
#include "IsoEngine/IsoObjectContainer.h"
#include "IsoEngine/PriorityQueue.h"

#include <algorithm>
#include <cstdlib>
#include <unordered_set>

namespace {

bool FitsAt(const IsoObject& isoObject, IsoCell cell)
{
    const auto* container = isoObject.Container();
    return container != nullptr && container->CanAddChild(isoObject, cell);
}

constexpr std::array<IsoCell, 8> WaveNeighbours{
    {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};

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
    if (checkTargetPoints) {
        for (const IsoCell target : targets) {
            canAddFunc(target, 0);
        }
    }
    Wave done;
    // Each layer keeps its cells in the order they were reached.
    std::vector<std::pair<IsoCell, IsoCell>> current;
    std::unordered_map<IsoCell, std::size_t> currentIndex;
    for (const IsoCell target : targets) {
        if (currentIndex.emplace(target, current.size()).second) {
            current.emplace_back(target, target);
        }
    }
    const std::size_t neighbours = diagonal ? WaveNeighbours.size() : 4;
    for (int layer = 0; !current.empty(); ++layer) {
        std::vector<std::pair<IsoCell, IsoCell>> next;
        std::unordered_map<IsoCell, std::size_t> nextIndex;
        for (const auto& [cell, from] : current) {
            for (std::size_t index = 0; index < neighbours; ++index) {
                const IsoCell neighbour = cell + WaveNeighbours[index];
                if (done.contains(neighbour) || currentIndex.contains(neighbour) || !canAddFunc(neighbour, layer)) {
                    continue;
                }
                const auto [slot, added] = nextIndex.emplace(neighbour, next.size());
                if (added) {
                    next.emplace_back(neighbour, cell);
                } else {
                    next[slot->second].second = cell;
                }
            }
        }
        for (const auto& [cell, from] : current) {
            done[cell] = from;
        }
        current = std::move(next);
        currentIndex = std::move(nextIndex);
    }
    return done;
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
