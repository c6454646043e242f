// Opening the build shop headless on a catalogue of a live game's size (600
// entities for sale in four tabs, one of two lists) until the frame on which
// its first list shows, with the number of entry views made: the list makes
// views only for the rows in sight, so that number stays small whatever the
// catalogue holds.

#include "Events/EventController.h"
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
#include "Utils/Utils.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/RoutineRunner.h"
#include "engine/core/Screen.h"
#include "engine/io/Settings.h"
#include "engine/json/Mapper.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

#include <benchmark/benchmark.h>

#include <filesystem>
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
// controller on a canvas of a phone's size; log lines are dropped.
class ShopBench {
public:
    ShopBench()
    {
        engine::Screen::SetSize(1280, 720);
        engine::Settings::Configure(std::filesystem::temp_directory_path() / "bench_shop_open");
        engine::SceneManager::Reset();
        _hooks.Add(_application.AddHook(engine::FramePhase::Update, [] { engine::SceneManager::Update(); }));
        _hooks.Add(_application.AddHook(engine::FramePhase::LateUpdate, [] { engine::SceneManager::LateUpdate(); }));
        _hooks.Add(_application.AddHook(engine::FramePhase::EndOfFrame, [] { engine::SceneManager::EndOfFrame(); }));
        Utils::setMainContainer(&_host);
        Game::Create();
        EventController::Create();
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
        engine::GameObject::Create("EventSystem").AddComponent<engine::EventSystem>();
        engine::GameObject& canvas = engine::GameObject::Create("Canvas");
        engine::RectTransform::Ensure(canvas).SetSizeDelta({1280, 720});
        canvas.AddComponent<engine::Canvas>();
        engine::GameObject& windows = engine::GameObject::Create("Windows", &canvas);
        engine::RectTransform::Ensure(windows).SetAnchors({0, 0}, {1, 1});
        Windows = &windows.AddComponent<WindowsController>();
        Frame();
    }
    ~ShopBench()
    {
        _hooks.Dispose();
        Utils::setMainContainer(nullptr);
        engine::SceneManager::Reset();
        engine::Screen::SetSize(0, 0);
    }
    ShopBench(const ShopBench&) = delete;
    ShopBench& operator=(const ShopBench&) = delete;

    void Frame() { _application.Step(1.0f / 60.0f); }
    static int EntryViews()
    {
        int views = 0;
        for (engine::GameObject* root : engine::SceneManager::GetActiveScene().GetRootGameObjects()) {
            views += static_cast<int>(root->GetComponentsInChildren<ShopItemView>(true).size());
        }
        return views;
    }

    WindowsController* Windows = nullptr;

private:
    engine::Application _application;
    engine::RoutineRunner _host{_application};
    engine::CompositeDisposable _hooks;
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
        bench.Windows->CloseAllScreens();
        for (int i = 0; i < 40; ++i) {
            bench.Frame();
        }
        state.ResumeTiming();
    }
    state.counters["entries"] = SHOP_BENCH_ENTITIES;
    state.counters["entry_views"] = views;
}
BENCHMARK(OpenTheShopUntilItsFirstFrame)->Unit(benchmark::kMillisecond);

} // namespace
