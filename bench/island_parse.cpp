// A large story island's data file: 2,000 entities, 500 contracts, 300 item
// groups and 50 energy contracts. Read into its record, then parsed into the
// island map's static components by the story controller (eight steps, one a
// frame: the frames are stepped at once here, so the figure is the work alone).

#include "Events/EventController.h"
#include "Game.h"
#include "Map/Story/StoryController.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"
#include "Network/Queries/ServerObjects/Story/ServerLocationData.h"
#include "Static/StaticData.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace {

// Makes the JSON text of one synthetic island and times the two stages it goes through: text to
// ServerLocationData, then that record into a UserMap through StoryController. Both cases first
// call Island(), which sets up the shared game state once per process. The counts below scale the
// load, but the island's number also stands as a literal 101 in the file text and in the
// catalogue, and the three must agree.
constexpr int ISLAND = 101;
constexpr int ENTITIES = 2000;
constexpr int CONTRACTS = 500;
constexpr int ITEM_GROUPS = 300;
constexpr int ENERGY_CONTRACTS = 50;
constexpr float FRAME = 1.0f / 60.0f;

// Joins entries with ids 1 to count, the comma going before every entry but the first. The
// member's text goes in as it is, so it must already be valid JSON; a count of 0 gives an empty
// string, which still makes a valid object between the caller's braces.
std::string Members(int count, const std::function<std::string(int)>& member)
{
    std::string text;
    for (int id = 1; id <= count; ++id) {
        text += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) + "\":" + member(id);
    }
    return text;
}

std::string IslandFile()
{
    // Remainders vary the entities: number 7 gets energy 2 and one contract slot, number 15 gets 0
    // for both.
    const std::string entities = Members(ENTITIES, [](int id) {
        return R"({"id":)" + std::to_string(id) + R"(,"#id":"obstacle_)" + std::to_string(id)
            + R"(","type":"obstacle","wx":2,"wy":2,"energy":)" + std::to_string(id % 5)
            + R"(,"out_items":[{"id":10,"cnt":2},{"id":11,"cnt":1}],"contract_slots":)" + std::to_string(id % 3) + "}";
    });
    // Contract n names entity n, so CONTRACTS must not exceed ENTITIES if each reference is to
    // resolve.
    const std::string contracts = Members(CONTRACTS, [](int id) {
        return R"({"id":)" + std::to_string(id) + R"(,"tm":60,"entity":)" + std::to_string(id)
            + R"(,"in_items":[{"id":70,"cnt":1}],"out_items":[{"id":10,"cnt":2}],"speedup":2,"max_cnt":3})";
    });
    const std::string groups = Members(ITEM_GROUPS, [](int id) {
        return R"([{"id":10,"cnt":)" + std::to_string(id) + R"(},{"ent_id":)" + std::to_string(id) + R"(,"cnt":1}])";
    });
    const std::string energy = Members(ENERGY_CONTRACTS, [](int id) {
        return R"({"id":)" + std::to_string(id) + R"(,"tm":600,"items":[{"id":10,"cnt":5}]})";
    });
    return R"({"id":101,"width":120,"height":120,"start":[4,4],"clouds":["cloud_1","cloud_2"],"quests":{},)"
           R"("scripts":{"1":{"id":1},"2":{"id":2}},"entity":{)"
        + entities + R"(},"contracts":{)" + contracts + R"(},"item_groups":{)" + groups + R"(},"energy_contracts":{)"
        + energy + "}}";
}

// The game, its event bus, a catalogue with the island's area and a running
// application for the frame waits; log lines are dropped.
engine::Application& Island()
{
    // Local statics are initialised once and in this order, so the sink is in place before the
    // set-up below can log. The benchmark library may call a case several times while it settles
    // the iteration count, and later calls find everything made.
    static const int quiet = engine::Log::AddSink([](engine::LogLevel, std::string_view) {});
    static engine::Application application;
    static const bool made = [] {
        Game::Create();
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(engine::json::FromText<StaticDataResponse>(
            R"({"files":{"areasdata.json":{"data":{"101":{"id":101,"type":1}}}}})")
                                      .value());
        return true;
    }();
    benchmark::DoNotOptimize(quiet);
    benchmark::DoNotOptimize(made);
    return application;
}

void ReadIslandFile(benchmark::State& state)
{
    Island();
    const std::string text = IslandFile();
    for (auto _ : state) {
        auto model = engine::json::FromText<ServerLocationData>(text);
        benchmark::DoNotOptimize(model->Entities.size());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void ParseIslandIntoComponents(benchmark::State& state)
{
    engine::Application& application = Island();
    const auto model = std::make_shared<const ServerLocationData>(
        engine::json::FromText<ServerLocationData>(IslandFile()).value());
    for (auto _ : state) {
        // Each pass gets a fresh map and a cleared controller, so that it repeats the same load;
        // neither is part of the figure.
        state.PauseTiming();
        auto maps = std::make_unique<UserMaps>("me");
        // The map is reached through maps, which is therefore kept until the promise has settled.
        UserMap& map = *(*maps)[ISLAND];
        StoryController::ClearLoadedAreas();
        state.ResumeTiming();
        engine::Promise<void> parsed = StoryController::Load(model, map);
        while (parsed.IsPending()) {
            application.Step(FRAME);
        }
        state.PauseTiming();
        maps.reset();
        // The next pass opens by pausing the clock, so it has to be running again here.
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * ENTITIES);
}

} // namespace

BENCHMARK(ReadIslandFile)->Unit(benchmark::kMillisecond);
BENCHMARK(ParseIslandIntoComponents)->Unit(benchmark::kMillisecond);
