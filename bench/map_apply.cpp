// Applying the map section of player answers: the rows and object records of a
// farm with 1,000 objects, as at load (the objects are made), and the delta of
// one command's answer (one row and one record of an object already there).

#include "QuietApplication.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/StaticData.h"
#include "User/Map/UserMaps.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Mapper.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int MAP_OBJECTS = 1000;
constexpr int ENTITIES = 20;
constexpr int FIRST_ENTITY = 100;
constexpr int MOVED_OBJECT = 500;

std::string Catalogue()
{
    std::string entities;
    for (int id = FIRST_ENTITY; id < FIRST_ENTITY + ENTITIES; ++id) {
        entities += (id > FIRST_ENTITY ? "," : "") + std::string("\"") + std::to_string(id) + R"(":{"id":)"
            + std::to_string(id) + R"(,"#id":"decor_)" + std::to_string(id)
            + R"(","wx":2,"wy":2,"lvls":{"1":{"bldtm":60},"2":{"bldtm":600}}})";
    }
    return R"({"files":{"areasdata.json":{"data":{"1":{"id":1}}},"entity.json":{"data":{"decor":{)" + entities
        + "}}}}}";
}

std::string FullMap()
{
    std::string rows;
    std::string objects;
    for (int id = 1; id <= MAP_OBJECTS; ++id) {
        const std::string separator = id > 1 ? "," : "";
        rows += separator + "[" + std::to_string(id) + "," + std::to_string(FIRST_ENTITY + id % ENTITIES) + ","
            + std::to_string(id % 100) + "," + std::to_string(id / 100) + "," + std::to_string(id % 2) + "]";
        objects += separator + "\"" + std::to_string(id) + R"(":{"s":)" + std::to_string(id % 2) + R"(,"l":)"
            + std::to_string(id % 2 + 1) + R"(,"t":1700000000})";
    }
    return R"({"1":{"map":[)" + rows + R"(],"objects":{)" + objects + "}}}";
}

std::string DeltaMap()
{
    const std::string id = std::to_string(MOVED_OBJECT);
    return R"({"1":{"map":[[)" + id + "," + std::to_string(FIRST_ENTITY + MOVED_OBJECT % ENTITIES)
        + R"(,7,8,1]],"objects":{")" + id + R"(":{"l":2}}}})";
}

// The "maps" section of a player record, read as the answer reader reads it.
UserMaps::MapsSection Section(const std::string& text)
{
    return engine::json::FromText<ServerUser>(R"({"maps":)" + text + "}").value().Maps.value();
}

// The game, its event bus and a catalogue of one farm area and its entities.
class FarmCatalogue {
public:
    FarmCatalogue()
    {
        Game::Create();
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(engine::json::FromText<StaticDataResponse>(Catalogue()).value());
    }
};

void ApplyFullMap(benchmark::State& state)
{
    bench::QuietApplication();
    static FarmCatalogue catalogue;
    const UserMaps::MapsSection section = Section(FullMap());
    for (auto _ : state) {
        auto maps = std::make_unique<UserMaps>("me");
        maps->Update(&section);
        benchmark::DoNotOptimize(maps->Farm()->MapObjects().size());
        state.PauseTiming();
        maps.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * MAP_OBJECTS);
}

void ApplyOneObjectDelta(benchmark::State& state)
{
    bench::QuietApplication();
    static FarmCatalogue catalogue;
    const UserMaps::MapsSection full = Section(FullMap());
    const UserMaps::MapsSection delta = Section(DeltaMap());
    UserMaps maps("me");
    maps.Update(&full);
    for (auto _ : state) {
        maps.Update(&delta);
    }
    benchmark::DoNotOptimize(maps.Farm()->MapObjects().size());
}

} // namespace

BENCHMARK(ApplyFullMap);
BENCHMARK(ApplyOneObjectDelta);
