/*
 * Sets up a player who belongs to community "7", with a small racing catalogue, a stopped clock
 * and a stub server, for tests of the community races. The Apply helpers turn JSON text into the
 * server's record types and pass them to the same Update methods of the user data, so a test
 * changes state by delivering records. SentCommands goes the other way and lists what the game has
 * sent to the stub. The constructor's order matters: the catalogue is loaded before the user is
 * initialised, and the community is applied last, when everything it touches exists.
 */
#include "game/User/GlobalRacing/RacingFixture.h"

#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"
#include "Network/Queries/ServerObjects/Community/ServerUserCommunity.h"
#include "Network/Queries/ServerObjects/Racing/ServerCommunityActiveTasks.h"
#include "Network/Queries/ServerObjects/Racing/ServerRaces.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Communities/UserCommunities.h"
#include "User/GameChecks.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/UserItems.h"

#include <gtest/gtest.h>

#include <map>

namespace test {

RacingFixture::RacingFixture()
{
    EventController::Create();
    Game::Static = std::make_shared<StaticData>();
    Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
            "20": {"id": 20, "#id": "Egg"}, "30": {"id": 30, "#id": "ticket_race"},
            "40": {"id": 40, "#id": "shoe"}, "41": {"id": 41, "#id": "saddle"}, "42": {"id": 42, "#id": "hat"},
            "50": {"id": 50, "#id": "horse_token"}}})"},
        {"races_leagues.json", R"({"1": {"id": 1, "max_user_tasks": 2, "сooldown": 600, "money2": 5}})"},
        {"race_types.json", R"({"1": {"id": 1, "#id": "run"}, "2": {"id": 2, "#id": "swim"}, "3": {"id": 3, "#id": "jump"}})"},
        {"race_animals.json", R"({"1": {"id": 1, "#id": "horse", "its": {"id": 50, "cnt": 1},
            "upgrade": [{"levels": [{"val": 1}]}, {"levels": [{"val": 2}]},
                {"levels": [{"val": 5}, {"val": 15, "tm": 3600, "force_its": {"id": 2, "cnt": 12}}]}],
            "bonus": {"1": [40, 41, 42]}},
            "2": {"id": 2, "#id": "pony", "hidden": 1, "its": {"id": 2, "cnt": 50},
            "upgrade": [{"levels": [{"val": 1}, {"val": 3}]}], "bonus": {"1": [40, 41, 42], "2": [41]}}})"}}));
    Game::AllUsers = std::make_shared<AllUsers>();
    Game::User->Init();
    std::map<int, int> counts{{CRYSTALS, 20}, {TICKET, 1}};
    Game::User->Items->Update(&counts, 1);
    Game::Checks = std::make_shared<GameChecks>();
    // Device and server time are set to the same fixed value, so game time stands still at NOW and
    // times such as NOW + 3600 can be compared exactly.
    GameTime::SetDeviceClock([] { return NOW; });
    GameTime::UpdateFromServer(NOW);
    // Any command without an answer of its own gets one empty response, so a test needs to queue
    // only the answers it cares about.
    _server.SetDefault({200, R"({"responses": [{}]})"});
    ApplyCommunity(R"({"id": "7", "rid": "r1", "lid": "1"})");
}

RacingFixture::~RacingFixture()
{
    // The clock is static and outlives the fixture, so the device's own time is restored for later
    // tests.
    GameTime::SetDeviceClock(nullptr);
    EventController::RemoveAll();
    Game::Checks.reset();
    Game::AllUsers.reset();
    Game::Static.reset();
}

UserGlobalRacing& RacingFixture::Racing() { return *Game::User->GlobalRacing; }

std::shared_ptr<RacingCommunity> RacingFixture::Mine() { return Racing().MyRacingCommunity(); }

void RacingFixture::ApplyCommunity(const std::string& record)
{
    const auto community = engine::json::FromText<ServerCommunity>(record);
    ASSERT_TRUE(community.has_value()) << record;
    // The player's own record names the community first, leaving a held other one on the way.
    UserCommunities& communities = *Game::User->Communities;
    // Skipped when the same community is applied again, so a repeated record updates it in place.
    // Going from "7" to "9" first sends an empty id, which leaves "7", then names "9", and only
    // then is the record of "9" applied.
    if (communities.Community() == nullptr || communities.Community()->Id != community->Id) {
        ServerUserCommunity own;
        own.Id = "";
        communities.UpdateUserCommunity(&own);
        own.Id = community->Id;
        communities.UpdateUserCommunity(&own);
    }
    communities.Update(&*community);
}

void RacingFixture::ApplyRaces(const std::string& record)
{
    const auto races = engine::json::FromText<ServerRaces>(record);
    ASSERT_TRUE(races.has_value()) << record;
    // Races and tasks share one Update. Null stands for the part that this answer doesn't carry.
    Racing().Update(&*races, nullptr);
}

void RacingFixture::ApplyTasks(const std::string& record)
{
    const auto tasks = engine::json::FromText<ServerCommunityActiveTasks>(record);
    ASSERT_TRUE(tasks.has_value()) << record;
    Racing().Update(nullptr, &*tasks);
}

// Starts a race that ends 3600 after NOW, with the player's community at 40 against 70 for the
// other. The text in extra is placed inside the record of community "7", right after its last
// member, so it must be empty or begin with a comma, as in , "key": 1.
void RacingFixture::StartRace(const std::string& extra)
{
    ApplyRaces(R"({"typeid": 3, "etm": )" + std::to_string(NOW + 3600) + R"(, "cmmnt": {
        "7": {"nm": "Ours", "res": 40, "ru": ["u42", "u2", "u3"], "au": ["u2", "", "u3"],
            "ra": [["u42", "1", "2"], ["u2", "1", "1"], ["u3", "1", "1"]])"
        + extra + R"(},
        "9": {"nm": "Theirs", "res": 70, "ru": ["t1"], "au": ["t1"]}}})");
}

std::vector<engine::json::Value> RacingFixture::SentCommands(const std::string& action) const
{
    std::vector<engine::json::Value> commands;
    const auto keep = [&](const engine::json::Value& command) {
        // An empty action keeps every command, even one without an action. With a filter, commands
        // that have no action are left out.
        if (action.empty() || (command.contains("action") && command["action"] == action)) {
            commands.push_back(command);
        }
    };
    for (const auto& request : _server.Requests()) {
        const engine::json::Value body = SentJson(request);
        // A request is either a single command or a batch under "requests". Batches are unpacked
        // in order, so one bare command followed by a batch of two gives three entries.
        if (!body.contains("requests")) {
            keep(body);
            continue;
        }
        for (const auto& command : body["requests"]) {
            keep(command);
        }
    }
    return commands;
}

} // namespace test
