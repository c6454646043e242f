// Cold start: from the client's process start, on a new device, to the home
// farm on screen (the input script's wait-loaded passing), headless, paced as
// a player's run, against the local development server. Aim: under 1 s for
// what the client itself takes.
//
// The road holds waits the game's design asks for, which no speed-up may
// shorten: the splash fades for 1 s before the load starts, the load's end
// waits 3 frames, the completion runs two waits of 10 frames before the
// preloader fades out for 1 s (the farm is shown once it is gone), and the
// player's info is applied one frame after its answer. At 60 frames a second
// they come to 2.4 s. Each iteration runs the start twice, as a player sees it
// and with those waits switched off in the client, and the counters give both
// times.

#include "LocalFarmRun.h"

#include <benchmark/benchmark.h>

namespace {

constexpr const char* MARKER = "the game is loaded and shows a map";
constexpr double FRAME_SECONDS = 1.0 / 60.0;
constexpr double SPLASH_FADE_SECONDS = 1.0;
constexpr double PRELOADER_FADE_SECONDS = 1.0;
constexpr int WAITED_FRAMES = 3 + 10 + 10 + 1;
constexpr double DESIGNED_WAIT_SECONDS = SPLASH_FADE_SECONDS + PRELOADER_FADE_SECONDS + WAITED_FRAMES * FRAME_SECONDS;

void BM_ColdStartToFarm(benchmark::State& state)
{
    bench::LocalFarmRun run("wait-loaded\nquit\n");
    double withWaits = 0;
    double withoutWaits = 0;
    for (auto _ : state) {
        const double seconds = run.Run(MARKER).SecondsToMarker;
        withoutWaits += run.Run(MARKER, "--no-designed-waits").SecondsToMarker;
        state.SetIterationTime(seconds);
        withWaits += seconds;
    }
    const auto runs = static_cast<double>(state.iterations());
    state.counters["with_designed_waits_s"] = withWaits / runs;
    state.counters["designed_waits_s"] = DESIGNED_WAIT_SECONDS;
    state.counters["without_designed_waits_s"] = withoutWaits / runs;
}
BENCHMARK(BM_ColdStartToFarm)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
