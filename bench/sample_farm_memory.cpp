// Resident memory of the headless client showing the sample player's farm,
// read as the farm comes on screen, and the peak of the start-up until then;
// the script waits half a second more so that the reading never races the
// client's exit. The counters also give where the resident memory lies, in MB
// (LocalFarmRun::ResidentParts). Aim: under 60 MB.
//
// The heap's share of it is split in a second case, with the client in this
// process started as the first one's is and painting its frames: the heap in
// use and what its owners say they hold, in MB: the catalogue, the players,
// the loaded map's objects, the drawing's decoded pictures, its font and its
// cache of rendered and measured texts; the rest of the heap is the game's
// other state (windows, the HUD, scenes, the network) and the libraries'.

#include "InProcessFarm.h"
#include "LocalFarmRun.h"

#include "Game.h"
#include "Map/MapBase.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/UserData.h"

#include "engine/core/HeapGrowth.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <memory>

namespace {

double Mb(std::size_t bytes) { return static_cast<double>(bytes) / (1024.0 * 1024.0); }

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

// Every player the client holds, the current one among them or beside them.
std::size_t PlayersFootprint()
{
    std::size_t bytes = 0;
    bool currentCounted = false;
    if (Game::AllUsers != nullptr) {
        for (const auto& [uid, user] : Game::AllUsers->All) {
            bytes += user != nullptr ? user->MemoryFootprint() : 0;
            currentCounted = currentCounted || user == Game::User;
        }
    }
    return bytes + (Game::User != nullptr && !currentCounted ? Game::User->MemoryFootprint() : 0);
}

void BM_SampleFarmHeapOwners(benchmark::State& state)
{
    std::unique_ptr<bench::InProcessFarm> farm;
    for (auto _ : state) {
        farm.reset();
        farm = std::make_unique<bench::InProcessFarm>(1280, 720, "wait-loaded\nwait 0.5\n");
    }
    const std::size_t heap = engine::HeapGrowth::InUse();
    const std::size_t catalogue = Game::Static != nullptr ? Game::Static->MemoryFootprint() : 0;
    const std::size_t players = PlayersFootprint();
    const std::size_t maps = Game::Map() != nullptr ? Game::Map()->MemoryFootprint() : 0;
    const engine::Renderer::MemoryUse drawing = farm->Screen().MemoryFootprint();
    const std::size_t owned = catalogue + players + maps + drawing.Images + drawing.Fonts + drawing.Texts;
    state.counters["heap_MB"] = Mb(heap);
    state.counters["catalogue_MB"] = Mb(catalogue);
    state.counters["players_MB"] = Mb(players);
    state.counters["maps_MB"] = Mb(maps);
    state.counters["images_MB"] = Mb(drawing.Images);
    state.counters["fonts_MB"] = Mb(drawing.Fonts);
    state.counters["text_caches_MB"] = Mb(drawing.Texts);
    state.counters["other_MB"] = Mb(heap > owned ? heap - owned : 0);
    farm.reset();
}
// One start-up is the figure; a second would only repeat it.
BENCHMARK(BM_SampleFarmHeapOwners)->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace
