// The free-position search on a full 100 × 100 farm: every cell is taken, so
// the near squares and the whole matrix are searched to the end; the argument
// picks the tile matrix (0 dictionary, 1 dense).

#include "IsoBenchWorld.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int SIDE = 100;

void FreePositionOnAFullFarm(benchmark::State& state)
{
    bench::IsoBenchWorld farm(SIDE, state.range(0) == 1);
    for (int x = 0; x < SIDE; x += 2) {
        for (int y = 0; y < SIDE; y += 2) {
            farm.Place({2, 2}, {x + 1, y + 1});
        }
    }
    auto& newcomer = farm.World->CreateIsoObject<IsoObject>({1, 1});
    newcomer.AvailableTiles = std::vector<TileBaseType>{TileBaseType::Ground};
    for (auto _ : state) {
        auto found = farm.World->GetAvailablePositions(newcomer, IsoCell{SIDE / 2, SIDE / 2}, true, false);
        benchmark::DoNotOptimize(found);
    }
}
BENCHMARK(FreePositionOnAFullFarm)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace
