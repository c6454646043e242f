// The farmer pass track of a 200-threshold season, headless: opening it (the
// window's Init over every threshold, views made only for the rows in
// sight), refreshing its rows, and one frame of the rows' opening animation
// from an older token count. The row views made are printed: they stay a
// screen's worth whatever the season holds.

#include "WindowBench.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Offers/ServerOfferFarmPass.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"
#include "Static/StaticData.h"
#include "UI/Screens/FarmerPass/FarmerPassItemView.h"
#include "UI/Screens/FarmerPass/FarmerPassWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/FramerPass/UserOfferFarmerPass.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr int PASS_BENCH_THRESHOLDS = 200;
constexpr int PASS_BENCH_TOKEN = 40;
constexpr int PASS_BENCH_STEP = 5;

std::string PassBenchSeason()
{
    std::string stages;
    for (int id = 1; id <= PASS_BENCH_THRESHOLDS; ++id) {
        stages += (id > 1 ? "," : "") + ("\"" + std::to_string(id) + "\":{\"t\":" + std::to_string(id * PASS_BENCH_STEP)
            + (id % 2 == 0 ? ",\"prm\":1" : "") + ",\"rits\":{\"id\":1,\"cnt\":" + std::to_string(id) + "}}");
    }
    return R"({"id":7,"stp":1,"stage":{)" + stages + "}}";
}

// The game with a token item, a player holding tokens halfway along the
// season, and a window controller.
class PassBench : public bench::WindowBench {
public:
    PassBench() : WindowBench("bench_farmer_pass_track")
    {
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(engine::json::FromText<StaticDataResponse>(
            R"({"files":{"items.json":{"data":{"items":{"1":{"id":1,"#id":"Money1"},"40":{"id":40,"#id":"FarmerToken"}}}}}})")
                                      .value());
        Game::User = std::make_shared<UserData>();
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::Checks = std::make_shared<GameChecks>();
        Pass = std::make_shared<UserOfferFarmerPass>(7);
        Pass->Update(engine::json::FromText<ServerOfferFarmPass>(PassBenchSeason()).value());
        Pass->TimeEnd = GameTime::Now() + 3600;
        UserOfferFarmerPass::CUR_FARMER_PASS = Pass;
        Hold(PASS_BENCH_THRESHOLDS * PASS_BENCH_STEP / 2);
        MakeWindows();
    }
    ~PassBench() { UserOfferFarmerPass::CUR_FARMER_PASS.reset(); }
    PassBench(const PassBench&) = delete;
    PassBench& operator=(const PassBench&) = delete;

    static void Hold(int tokens)
    {
        const std::map<int, int> counts{{PASS_BENCH_TOKEN, tokens}};
        Game::User->Items->Update(&counts, 1);
    }
    // Opens the track on the bench's window stack as the pass icon does; with
    // `animateFrom` below the held tokens its rows run their bars from there.
    FarmerPassWindow* Open(int animateFrom)
    {
        Pass->wasLastAnimTokens = animateFrom;
        return Windows->ScreenChange<FarmerPassWindow>(false, [](FarmerPassWindow& made) { made.Init(); }, true);
    }
    // The threshold views made, in sight or kept for reuse.
    static std::vector<FarmerPassItemView*> RowViews()
    {
        std::vector<FarmerPassItemView*> views;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            const auto found = root->GetComponentsInChildren<FarmerPassItemView>(true);
            views.insert(views.end(), found.begin(), found.end());
        }
        return views;
    }
    std::shared_ptr<UserOfferFarmerPass> Pass;
};

const int quietLog = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});

void OpenTheTrack(benchmark::State& state)
{
    benchmark::DoNotOptimize(quietLog);
    PassBench bench;
    std::size_t views = 0;
    for (auto _ : state) {
        FarmerPassWindow* track = bench.Open(UserOfferFarmerPass::TokenCount());
        bench.Frame();
        state.PauseTiming();
        views = track != nullptr ? PassBench::RowViews().size() : 0;
        bench.CloseAll();
        state.ResumeTiming();
    }
    state.counters["thresholds"] = PASS_BENCH_THRESHOLDS;
    state.counters["row_views"] = static_cast<double>(views);
}
BENCHMARK(OpenTheTrack)->Unit(benchmark::kMillisecond);

void RefreshTheRows(benchmark::State& state)
{
    benchmark::DoNotOptimize(quietLog);
    PassBench bench;
    bench.Open(UserOfferFarmerPass::TokenCount());
    for (int i = 0; i < 5; ++i) {
        bench.Frame();
    }
    // What the track's Refresh does for each of its threshold views.
    const std::vector<FarmerPassItemView*> views = PassBench::RowViews();
    for (auto _ : state) {
        for (FarmerPassItemView* view : views) {
            view->Refresh();
        }
    }
    state.counters["row_views"] = static_cast<double>(views.size());
}
BENCHMARK(RefreshTheRows)->Unit(benchmark::kMicrosecond);

// One frame while the rows run from a quarter of the season to its half.
void OneAnimationFrame(benchmark::State& state)
{
    benchmark::DoNotOptimize(quietLog);
    PassBench bench;
    const int quarter = PASS_BENCH_THRESHOLDS * PASS_BENCH_STEP / 4;
    bench.Open(quarter);
    for (int i = 0; i < 30; ++i) {
        bench.Frame();
    }
    for (auto _ : state) {
        bench.Frame();
        state.PauseTiming();
        const FarmerPassWindow* track = bench.Windows->GetOpenWindow<FarmerPassWindow>();
        if (track == nullptr || !track->IsAnim()) {
            bench.CloseAll();
            bench.Open(quarter);
            for (int i = 0; i < 30; ++i) {
                bench.Frame();
            }
        }
        state.ResumeTiming();
    }
}
BENCHMARK(OneAnimationFrame)->Unit(benchmark::kMicrosecond);

} // namespace
