// The party run's level built from 200 middle presets of 20 items each at the
// 0.1 s frame budget: every frame is told how long the one before it really
// took, as the main loop does. The counters give the frames the building took
// and its longest frame.

#include "QuietApplication.h"

#include "Network/Queries/ServerObjects/Party/PartyStaticData.h"
#include "Network/Queries/ServerObjects/Party/PartySubmarineStatic.h"
#include "Static/MiniGames/SubmarineMapModel.h"
#include "Static/Party/PartySubmarineGameConfig.h"
#include "Static/Party/PartySubmarineGameMap.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameLayout.h"
#include "UI/Screens/Party/Submarine/GamePlay/PartySubmarineGameController.h"
#include "UI/Screens/Party/Submarine/PartySubmarineGameWindow.h"
#include "User/Offers/UserStoryOfferPartyHawaii.h"

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"
#include "engine/scene/SceneManager.h"

#include <nlohmann/json.hpp>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>

namespace {

// Presets written as JSON are parsed into the party's static data, and a map whose pattern string
// names each of them goes to the controller of a newly created window. CreatePresets hands back a
// promise, and the benchmark steps the application until its Done callback sets a flag. A steady
// clock times each step, and that time feeds both the next step and the counters. Static data and
// map are made once, the window anew in each pass.
constexpr int PRESETS = 200;
constexpr int ITEMS_PER_PRESET = 20;

nlohmann::ordered_json Presets()
{
    nlohmann::ordered_json regular = nlohmann::ordered_json::object();
    for (int id = 1; id <= PRESETS; ++id) {
        nlohmann::ordered_json coins = nlohmann::ordered_json::array();
        for (int i = 0; i < ITEMS_PER_PRESET; ++i) {
            // The pair becomes one inner array: item 7 gives [280, 160]. Over 20 items the first
            // number climbs to 760 while the second cycles through 0, 80, 160, 240 and 320.
            coins.push_back({i * 40, (i % 5) * 80});
        }
        regular[std::to_string(id)] = {{"trans", {{0, 300}, {800, 400}}}, {"coin", coins}};
    }
    return {{"regular", regular}, {"bottom", nlohmann::ordered_json::object()}};
}

void BM_PartySubmarineCreatePresets(benchmark::State& state)
{
    bench::QuietApplication();
    engine::Application& app = *engine::Application::Current();
    engine::Screen::SetSize(1920, 1080);
    auto party = std::make_shared<UserStoryOfferPartyHawaii>(1551);
    party->Static = std::make_shared<PartyStaticData>();
    party->Static->SubmarineStatic->ParsePresets(Presets());
    std::string patterns;
    for (int id = 1; id <= PRESETS; ++id) {
        // Joins the ids as "1:2:3" up to 200. They must be the same ids that Presets() uses as
        // keys.
        patterns += (id > 1 ? ":" : "") + std::to_string(id);
    }
    SubmarineMapModel model;
    model.Id = 1;
    model.Patterns = patterns;
    const auto map = std::make_shared<PartySubmarineGameMap>(&model, std::make_shared<PartySubmarineGameConfig>());
    double frames = 0;
    double longestMs = 0;
    for (auto _ : state) {
        engine::GameObject& root = engine::GameObject::Create("PartySubmarineGameWindow");
        SubmarineGameLayout::Rect(root, {0, 0}, {1920, 1080}, {0, 0});
        auto& window = root.AddComponent<PartySubmarineGameWindow>();
        window.Party = party.get();
        PartySubmarineGameController& controller = *window.PartyGameController();
        controller._partyWin = &window;
        bool built = false;
        frames = 0;
        longestMs = 0;
        // No frame has been timed before the first step, so it is given a nominal 0.016 s.
        float last = 0.016f;
        auto started = std::chrono::steady_clock::now();
        // The clock is read before this call, so work done inside it counts towards the first
        // frame.
        controller.CreatePresets(*map).Done([&built] { built = true; });
        while (!built) {
            app.Step(last);
            engine::SceneManager::EndOfFrame();
            const auto now = std::chrono::steady_clock::now();
            // One measurement serves twice: a step of 0.12 s makes the next one receive 0.12 and
            // raises the longest frame to at least 120 ms.
            last = std::chrono::duration<float>(now - started).count();
            longestMs = std::max(longestMs, static_cast<double>(last) * 1000.0);
            started = now;
            ++frames;
        }
        benchmark::DoNotOptimize(controller._gamePatterns.size());
        engine::SceneManager::Reset();
        engine::Resources::Clear();
    }
    state.counters["frames"] = frames;
    state.counters["longest_frame_ms"] = longestMs;
}

BENCHMARK(BM_PartySubmarineCreatePresets)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace
