// Player answers: the full record of a farm with 1,000 map objects (their map
// rows and their records) and 200 held items, as at load, read from its text beside a simdjson DOM parse of the
// same bytes and applied, and the small delta of one command's answer applied.

#include "BesideDomParse.h"
#include "DeviceStore.h"
#include "QuietApplication.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/ServerObjects/StaticData/StaticDataResponse.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/StaticData.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserRecordSections.h"
#include "User/UserRegisterData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/io/Http.h"
#include "engine/json/Mapper.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

constexpr int ITEMS = 200;
constexpr int MAP_OBJECTS = 1000;

std::string Catalogue()
{
    std::string items;
    for (int id = 1; id <= ITEMS; ++id) {
        items += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) + R"(":{"id":)" + std::to_string(id)
            + R"(,"#id":"Item)" + std::to_string(id) + "\"}";
    }
    // One production building that every map object is made of.
    const std::string entities = R"({"production":{"300":{"id":300,"#id":"Mill","type":"production","wx":3,"wy":3,)"
                                 R"("lvls":{"1":{"it_bld":[],"bldtm":0,"slots":2,"sulvl":1,"tm":15}}}}})";
    return R"({"files":{"items.json":{"data":{"items":{)" + items + R"(}}},"entity.json":{"data":)" + entities
        + R"(},"areasdata.json":{"data":{"1":{"id":1,"type":0}}}}})";
}

std::string FullAnswer()
{
    std::string items;
    for (int id = 1; id <= ITEMS; ++id) {
        items += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) + "\":" + std::to_string(id * 3);
    }
    std::string rows;
    std::string objects;
    for (int id = 1; id <= MAP_OBJECTS; ++id) {
        rows += (id > 1 ? ",[" : "[") + std::to_string(id) + ",300," + std::to_string(id % 40 * 3) + ","
            + std::to_string(id / 40 * 3) + ",0]";
        objects += (id > 1 ? "," : "") + std::string("\"") + std::to_string(id) + R"(":{"c":2,"s":1,"l":)"
            + std::to_string(id % 5 + 1) + R"(,"t":1700000000,"slot":[]})";
    }
    return R"({"users":{"me":{"info":{"uid":"me","level":12,"fn":"Ann"},"items":{)" + items
        + R"(},"maps":{"1":{"map":[)" + rows + R"(],"objects":{)" + objects + "}}}}}}";
}

std::string DeltaAnswer() { return R"({"users":{"me":{"items":{"4":17,"1":250}}}})"; }

// A signed-in player whose record sections reach the inventory, with the game,
// its event bus and a valid request manager, as while the game runs.
class Player {
public:
    Player()
    {
        bench::UseDeviceStore();
        engine::SceneManager::Reset();
        Game::Create();
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(engine::json::FromText<StaticDataResponse>(Catalogue()).value());
        Game::User = std::make_shared<UserData>();
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "me");
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        Game::Network = std::make_shared<GameNetwork>();
        Game::Network->Init(_http);
        Game::IsLoaded.SetValue(true);
        _sections = _updater.UpdatedUser.Subscribe([](const ServerUser& record) {
            if (record.Info->Uid == Game::User->Uid()) {
                UserRecordSections::Apply(*Game::User, record);
            }
        });
    }

    // The player's maps stop listening to the event bus when they end, so they
    // must end while the bus is there, not among the statics at exit.
    ~Player()
    {
        _sections.Dispose();
        Game::User.reset();
    }

    ServerDataUpdater& Updater() { return _updater; }

private:
    engine::Http _http;
    ServerDataUpdater _updater;
    engine::Disposable _sections;
};

void Apply(benchmark::State& state, const std::string& text, int expectedObjects)
{
    bench::QuietApplication();
    Player player;
    const auto answer = engine::json::FromText<BaseApiResponse>(text).value();
    player.Updater().Update(answer);
    if (expectedObjects > 0 && Game::User->Maps->Farm()->MapObjects().size() != static_cast<std::size_t>(expectedObjects)) {
        state.SkipWithError("the answer's map rows made no map objects");
        return;
    }
    for (auto _ : state) {
        player.Updater().Update(answer);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void ReadFullAnswer(benchmark::State& state)
{
    const std::string text = FullAnswer();
    bench::ReadBesideDomParse(state, text, [&text] {
        return engine::json::FromText<BaseApiResponse>(text);
    });
}

void ApplyFullAnswer(benchmark::State& state) { Apply(state, FullAnswer(), MAP_OBJECTS); }

void ApplyDeltaAnswer(benchmark::State& state) { Apply(state, DeltaAnswer(), 0); }

} // namespace

BENCHMARK(ReadFullAnswer)->UseManualTime();
BENCHMARK(ApplyFullAnswer);
BENCHMARK(ApplyDeltaAnswer);
