// Cold start: from the client's process start, on a new device, to the home
// farm on screen (the input script's wait-loaded passing), headless, paced as
// a player's run, against the local development server. Aim: under 1 s.

#include "LocalFarmRun.h"

#include <benchmark/benchmark.h>

namespace {

void BM_ColdStartToFarm(benchmark::State& state)
{
    bench::LocalFarmRun run("wait-loaded\nquit\n");
    for (auto _ : state) {
        state.SetIterationTime(run.Run("the game is loaded and shows a map").SecondsToMarker);
    }
}
BENCHMARK(BM_ColdStartToFarm)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
