// Resident memory of the headless client showing the sample player's farm,
// read as the farm comes on screen, and the peak of the start-up until then;
// the script waits half a second more so that the reading never races the
// client's exit. The counters also give where the resident memory lies, in MB
// (LocalFarmRun::ResidentParts). Aim: under 60 MB.

#include "LocalFarmRun.h"

#include <benchmark/benchmark.h>

namespace {

void BM_SampleFarmResidentMemory(benchmark::State& state)
{
    bench::LocalFarmRun run("wait-loaded\nwait 0.5\nquit\n");
    bench::LocalFarmRun::Result result;
    for (auto _ : state) {
        result = run.Run("the game is loaded and shows a map");
    }
    state.counters["resident_MB"] = static_cast<double>(result.ResidentKb) / 1024.0;
    state.counters["peak_resident_MB"] = static_cast<double>(result.PeakResidentKb) / 1024.0;
    for (const auto& [part, kb] : result.PartsKb) {
        state.counters[part + "_MB"] = static_cast<double>(kb) / 1024.0;
    }
}
BENCHMARK(BM_SampleFarmResidentMemory)->Unit(benchmark::kMillisecond);

} // namespace
