// Path search across a 100 × 100 farm: open ground, and a maze of walls with
// one gap each, alternately at the top and the bottom; the argument picks the
// tile matrix (0 dictionary, 1 dense).

#include "IsoBenchWorld.h"

#include "IsoEngine/PathFinder.h"

#include <benchmark/benchmark.h>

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

void PathThroughAMaze(benchmark::State& state)
{
    bench::IsoBenchWorld farm(SIDE, state.range(0) == 1);
    for (int x = 10; x < SIDE; x += 10) {
        const bool gapAtTop = (x / 10) % 2 == 1;
        for (int y = 0; y < SIDE; ++y) {
            if (gapAtTop ? y != SIDE - 1 : y != 0) {
                farm.Place({1, 1}, {x, y});
            }
        }
    }
    auto& walker = farm.Place({1, 1}, {0, 0}, true);
    for (auto _ : state) {
        auto path = PathFinder::GetPath({0, 0}, {SIDE - 1, SIDE - 1}, walker);
        if (!path) {
            state.SkipWithError("no path through the maze");
            break;
        }
        benchmark::DoNotOptimize(path);
    }
}
BENCHMARK(PathThroughAMaze)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

} // namespace
