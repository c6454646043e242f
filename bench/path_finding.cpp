// Path search across a 100 × 100 farm: open ground, and a maze of walls with
// one gap each, alternately at the top and the bottom; the argument picks the
// tile matrix (0 dictionary, 1 dense). A plain breadth-first search asking the
// same step test over the same maze is the yardstick: the maze case reports
// its time against it as the counter "xBFS".

#include "IsoBenchWorld.h"

#include "IsoEngine/PathFinder.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstddef>
#include <optional>
#include <vector>

namespace {

constexpr int SIDE = 100;

void PathAcrossOpenGround(benchmark::State& state)
{
    bench::IsoBenchWorld farm(SIDE, state.range(0) == 1);
    auto& walker = farm.Place({1, 1}, {0, 0}, true);
    for (auto _ : state) {
        auto path = PathFinder::GetPath({0, 0}, {SIDE - 1, SIDE - 1}, walker);
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(PathAcrossOpenGround)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Walls every ten columns, each with one gap, alternately at the top and the
// bottom; the walker stands at (0, 0).
IsoObject& BuildMaze(bench::IsoBenchWorld& farm)
{
    for (int x = 10; x < SIDE; x += 10) {
        const bool gapAtTop = (x / 10) % 2 == 1;
        for (int y = 0; y < SIDE; ++y) {
            if (gapAtTop ? y != SIDE - 1 : y != 0) {
                farm.Place({1, 1}, {x, y});
            }
        }
    }
    return farm.Place({1, 1}, {0, 0}, true);
}

// Breadth-first from one corner to the other over flat arrays, the four
// orthogonal neighbours in the search's order, each step asked of the
// default step test.
std::optional<PathFinder::Path> BreadthFirst(const IsoObject& walker, IsoCell from, IsoCell to)
{
    const auto index = [](IsoCell cell) {
        return static_cast<std::size_t>(cell.y) * SIDE + static_cast<std::size_t>(cell.x);
    };
    std::vector<int> cameFrom(static_cast<std::size_t>(SIDE) * SIDE, -1);
    std::vector<IsoCell> queue;
    queue.reserve(cameFrom.size());
    queue.push_back(from);
    cameFrom[index(from)] = static_cast<int>(index(from));
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const IsoCell current = queue[head];
        if (current == to) {
            PathFinder::Path path{to};
            for (IsoCell cell = to; !(cell == from);) {
                const int previous = cameFrom[index(cell)];
                cell = {previous % SIDE, previous / SIDE};
                path.push_back(cell);
            }
            return PathFinder::Path(path.rbegin(), path.rend());
        }
        for (std::size_t offset = 0; offset < 4; ++offset) {
            const IsoCell next = current + PathFinder::PRIORITIES[offset];
            if (next.x < 0 || next.x >= SIDE || next.y < 0 || next.y >= SIDE || cameFrom[index(next)] >= 0
                || !PathFinder::CanMove(walker, current, next, false)) {
                continue;
            }
            cameFrom[index(next)] = static_cast<int>(index(current));
            queue.push_back(next);
        }
    }
    return std::nullopt;
}

template <typename Search>
double MicrosecondsPerRun(Search search)
{
    constexpr int RUNS = 20;
    const auto start = std::chrono::steady_clock::now();
    for (int run = 0; run < RUNS; ++run) {
        auto path = search();
        benchmark::DoNotOptimize(path);
    }
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count() / RUNS;
}

void PathThroughAMaze(benchmark::State& state)
{
    bench::IsoBenchWorld farm(SIDE, state.range(0) == 1);
    auto& walker = BuildMaze(farm);
    const auto search = [&walker] { return PathFinder::GetPath({0, 0}, {SIDE - 1, SIDE - 1}, walker); };
    for (auto _ : state) {
        auto path = search();
        if (!path) {
            state.SkipWithError("no path through the maze");
            break;
        }
        benchmark::DoNotOptimize(path);
    }
    const double breadthFirst
        = MicrosecondsPerRun([&walker] { return BreadthFirst(walker, {0, 0}, {SIDE - 1, SIDE - 1}); });
    state.counters["BFS_us"] = breadthFirst;
    state.counters["xBFS"] = MicrosecondsPerRun(search) / breadthFirst;
}
BENCHMARK(PathThroughAMaze)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BreadthFirstThroughAMaze(benchmark::State& state)
{
    bench::IsoBenchWorld farm(SIDE, state.range(0) == 1);
    auto& walker = BuildMaze(farm);
    for (auto _ : state) {
        auto path = BreadthFirst(walker, {0, 0}, {SIDE - 1, SIDE - 1});
        if (!path) {
            state.SkipWithError("no path through the maze");
            break;
        }
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(BreadthFirstThroughAMaze)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
