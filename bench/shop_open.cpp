// Opening the build shop headless on a catalogue of a live game's size (600
// entities for sale in four tabs, one of two lists) until the frame on which
// its first list shows, with the number of entry views made: the list makes
// views only for the rows in sight, so that number stays small whatever the
// catalogue holds.

#include "WindowBench.h"

#include "Game.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"
#include "Static/GameLevels/GameLevels.h"
#include "Static/StaticData.h"
#include "UI/Screens/Shop/ShopItemView.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"

#include "engine/core/Log.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int SHOP_BENCH_ENTITIES = 600;
constexpr int SHOP_BENCH_FIRST_ID = 20000;
constexpr int SHOP_BENCH_TABS = 4;

std::string ShopBenchCatalogue()
{
    std::string entities;
    for (int i = 0; i < SHOP_BENCH_ENTITIES; ++i) {
        const std::string id = std::to_string(SHOP_BENCH_FIRST_ID + i);
        entities += (i > 0 ? "," : "") + ("\"" + id + "\":{\"id\":" + id + ",\"#id\":\"decor_" + id
            + "\",\"ulevel\":{\"1\":" + std::to_string(i % 5 + 1) + ",\"20\":9},\"lvls\":{\"1\":{}}}");
    }
    // Tab 4 holds bookmarks 4 and 5, both selling entities, so it shows two lists.
    return R"({"files":{"items.json":{"data":{"items":{"0":{"id":0,"#id":"Null"},"1":{"id":1,"#id":"Money1"},)"
           R"("2":{"id":2,"#id":"Money2"}}}},"levels.json":{"data":{"1":{"id":1,"exp":10},"2":{"id":2,"exp":20},)"
           R"("3":{"id":3,"exp":30}}},"bookmarks.json":{"data":{"1":{"id":1,"sort_key":1,"show2":1,"client_bm":1},)"
           R"("2":{"id":2,"sort_key":2,"show2":1,"client_bm":2},"3":{"id":3,"sort_key":3,"show2":1,"client_bm":3},)"
           R"("4":{"id":4,"sort_key":4,"show2":1,"client_bm":4},"5":{"id":5,"sort_key":5,"show2":1,"client_bm":4}}},)"
           R"("entity.json":{"data":{"decor":{)"
        + entities + "}}}}}";
}

std::string ShopBenchEntries()
{
    std::string entries = "{";
    for (int i = 0; i < SHOP_BENCH_ENTITIES; ++i) {
        const std::string id = std::to_string(SHOP_BENCH_FIRST_ID + i);
        const std::string bookmark = std::to_string(i % (SHOP_BENCH_TABS + 1) + 1);
        entries += (i > 0 ? "," : "") + ("\"" + id + "\":{\"id\":" + id + ",\"entity\":" + id + ",\"bm_shop_id\":"
            + bookmark + ",\"sort\":" + std::to_string(i) + ",\"it_in\":[{\"id\":1,\"cnt\":" + std::to_string(i % 50 * 10)
            + "}]}");
    }
    return entries + "}";
}

// The game with its catalogue, a player at level 3 holding coins, and a window
// controller; log lines are dropped.
class ShopBench : public bench::WindowBench {
public:
    ShopBench() : WindowBench("bench_shop_open")
    {
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(engine::json::FromText<StaticDataResponse>(ShopBenchCatalogue()).value());
        Game::User = std::make_shared<UserData>();
        Game::User->Level = Game::Static->GameLevels->Get(3);
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->Shop = std::make_shared<UserShop>();
        auto entries = engine::json::FromText<UserShop::Section>(ShopBenchEntries());
        Game::User->Shop->Update(&entries.value());
        Game::Checks = std::make_shared<GameChecks>();
        MakeWindows();
    }

    static int EntryViews()
    {
        int views = 0;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            views += static_cast<int>(root->GetComponentsInChildren<ShopItemView>(true).size());
        }
        return views;
    }
};

void OpenTheShopUntilItsFirstFrame(benchmark::State& state)
{
    static const int quiet = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});
    benchmark::DoNotOptimize(quiet);
    ShopBench bench;
    int views = 0;
    for (auto _ : state) {
        ShopScreen::ResetRemembered();
        ShopScreen::Of(*bench.Windows, nullptr);
        // The first list fills on the frame after the opening, and shows on the next.
        bench.Frame();
        bench.Frame();
        state.PauseTiming();
        views = ShopBench::EntryViews();
        bench.CloseAll();
        state.ResumeTiming();
    }
    state.counters["entries"] = SHOP_BENCH_ENTITIES;
    state.counters["entry_views"] = views;
}
BENCHMARK(OpenTheShopUntilItsFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
