// The community race: a "reces" of 50 communities of 30 members each, with
// full task boards and every member's animal, applied to an empty race model,
// then the place of every community looked up.

#include "DeviceStore.h"
#include "QuietApplication.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"
#include "Network/Queries/ServerObjects/Community/ServerUserCommunity.h"
#include "Network/Queries/ServerObjects/Racing/ServerRaces.h"
#include "Static/StaticData.h"
#include "User/Communities/UserCommunities.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserRegisterData.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/json/Mapper.h"
#include "engine/scene/SceneManager.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace {

// Ids run from 1 to COMMUNITIES, members from 0 to MEMBERS - 1 and slots from 1 to SLOTS; the
// check at the end of the benchmark relies on the first of these ranges.
constexpr int COMMUNITIES = 50;
constexpr int MEMBERS = 30;
constexpr int SLOTS = 12;

// Gives one `"id": {...}` pair without outer braces, so that Races can join the pairs with commas.
// The same list of users serves as both "ru" and "au".
std::string Community(int id)
{
    std::string users;
    std::string animals;
    for (int member = 0; member < MEMBERS; ++member) {
        // The quotes are part of uid, so it goes into the arrays below as it is. Member 0 of
        // community 1 comes out as "u1_0", the id Player registers for the current player.
        const std::string uid = "\"u" + std::to_string(id) + "_" + std::to_string(member) + "\"";
        users += (member == 0 ? "" : ", ") + uid;
        // The last value cycles through 1, 2 and 3: member 4 gets 1 + 4 % 3 = 2.
        animals += std::string(member == 0 ? "" : ", ") + "[" + uid + ", \"1\", \"" + std::to_string(1 + member % 3) + "\"]";
    }
    std::string board;
    for (int slot = 1; slot <= SLOTS; ++slot) {
        // Every third slot has type 12 and the others type 2; the weight goes 1, 2, 3, 0 and round
        // again.
        board += (slot == 1 ? "\"" : ", \"") + std::to_string(slot) + "\": {\"num\": " + std::to_string(slot)
            + ", \"type\": " + std::to_string(slot % 3 == 0 ? 12 : 2) + ", \"it\": 20, \"cnt\": 5, \"time\": 3600"
            + ", \"rwrd\": 40, \"weight\": " + std::to_string(slot % 4) + ", \"tm\": 1700000000}";
    }
    // 37 and 500 share no factor, so no two of the 50 communities get the same "res": id 13 has
    // 481, and id 14 has 518 % 500 = 18.
    return "\"" + std::to_string(id) + "\": {\"nm\": \"Community " + std::to_string(id) + "\", \"img\": \"1:2:3\", \"res\": "
        + std::to_string((id * 37) % 500) + ", \"ru\": [" + users + "], \"au\": [" + users + "], \"ra\": [" + animals
        + "], \"data\": {" + board + "}}";
}

ServerRaces Races()
{
    std::string communities;
    for (int id = 1; id <= COMMUNITIES; ++id) {
        communities += (id == 1 ? "" : ", ") + Community(id);
    }
    // A text that does not parse gives a default ServerRaces instead of stopping here, so the
    // failure shows only in the benchmark's check of the number of communities.
    return engine::json::FromText<ServerRaces>("{\"typeid\": 3, \"etm\": 1700086400, \"cmmnt\": {" + communities + "}}")
        .value_or(ServerRaces{});
}

// The current player, in community 1 of race "r1", with the game and its event bus.
class Player {
public:
    Player()
    {
        bench::UseDeviceStore();
        engine::SceneManager::Reset();
        Game::Create();
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        Game::User = std::make_shared<UserData>();
        // The register data and the items are built on the user itself, so Game::User has to be
        // set before them.
        Game::User->RegisterData = std::make_shared<UserRegisterData>(Game::User.get(), "u1_0");
        Game::User->Items = std::make_shared<UserItems>(*Game::User);
        Game::User->Communities = std::make_shared<UserCommunities>();
        ServerUserCommunity membership;
        membership.Id = "1";
        Game::User->Communities->UpdateUserCommunity(&membership);
        ServerCommunity mine;
        mine.Id = "1";
        mine.RacingId = "r1";
        Game::User->Communities->Update(&mine);
    }
    ~Player() { Game::User.reset(); }
};

void ApplyRaceThenPlaceAll(benchmark::State& state)
{
    bench::QuietApplication();
    Player player;
    // Built once, outside the loop, so neither making the text nor parsing it is timed.
    const ServerRaces races = Races();
    for (auto _ : state) {
        state.PauseTiming();
        // A new model for each pass makes Update fill an empty race instead of refreshing a full
        // one. The assignment also lets go of the previous pass's model while the timing is
        // paused.
        Game::User->GlobalRacing = std::make_shared<UserGlobalRacing>();
        UserGlobalRacing& racing = *Game::User->GlobalRacing;
        state.ResumeTiming();
        racing.Update(&races, nullptr);
        int places = 0;
        for (const auto& community : racing.All) {
            places += community->GetPlace();
        }
        benchmark::DoNotOptimize(places);
        state.PauseTiming();
        // Places 1 to 50, each given once, add up to 50 * 51 / 2 = 1275. SkipWithError does not
        // leave the loop by itself, hence the break.
        if (racing.All.size() != static_cast<std::size_t>(COMMUNITIES) || places != COMMUNITIES * (COMMUNITIES + 1) / 2) {
            state.SkipWithError("the race did not place every community once");
            break;
        }
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(ApplyRaceThenPlaceAll);
