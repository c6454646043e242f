/*
 * Sets up a signed-in player, a catalogue and a fixed clock so that the submarine controller can
 * be driven without a real server. A test stores the variant's files, applies a room, sets item
 * counts and then calls the controller, which works on the same State object through the mini-game
 * registry. Commands leave by the scripted server and are read back by action name. Much of this
 * lives in statics, so the constructor's order matters and the destructor has to undo it for the
 * next test.
 */
#pragma once
// The signed-in player "u42" against a scripted server, with the submarine
// event in the registry: its sample-like catalogue (fuel 1601, coin 1602, part
// 1606), the variant's three files on request, and a room from its JSON text.

#include "game/Network/Queries/Files/CacheFolder.h"
#include "game/Network/Queries/QueryManagerFixture.h"
#include "game/Static/CatalogueFixture.h"
#include "game/User/RecordingBankWindows.h"
#include "Core/Controllers/SubmarineEventController.h"
#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerSubmarine.h"
#include "Static/Items/Items.h"
#include "Static/MiniGames/SubmarineElementLevel.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/GameChecks.h"
#include "User/MiniGames/CurrentSubmarine.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/GlobalSubmarine.h"
#include "User/MiniGames/MiniGameThreshold.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/MiniGames/UserSubmarineData.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "engine/json/Mapper.h"
#include <map>
#include <string>
#include <vector>

namespace test {

class SubmarineEventFixture : public QueryManagerFixture {
protected:
    using Value = engine::json::Value;
    static constexpr int FUEL = 1601;
    static constexpr int COIN = 1602;
    static constexpr int PART = 1606;
    static constexpr std::int64_t NOW = 1'700'000'000;

    // The order matters: the catalogue is loaded and the user's data initialised before the fuel
    // is set, because setting a count looks the item up in the catalogue.
    SubmarineEventFixture()
    {
        EventController::Create();
        Game::Static = std::make_shared<StaticData>();
        Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
            "1601": {"id": 1601, "#id": "sub_fuel"}, "1602": {"id": 1602, "#id": "sub_coin"},
            "1606": {"id": 1606, "#id": "sub_part"}}})"}}));
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::User->Init();
        Game::User->Settings = std::make_shared<UserSettings>();
        Hold(FUEL, 3);
        Game::Checks = std::make_shared<GameChecks>(_bank);
        GameTime::SetDeviceClock([] { return NOW; });
        // Server and device report the same moment, so the offset between them is zero and the
        // game's time is NOW.
        GameTime::UpdateFromServer(NOW);
        // Requests for which a test pushes no answer get one empty response, which is enough for a
        // command to complete.
        _server.SetDefault({200, R"({"responses": [{}]})"});
        // The registry shares this pointer, so what the controller changes is what the test sees
        // in State.
        GlobalMiniGames::All["submarine"] = State;
    }

    // The registry, the test level, the clock and the game's records are static. Left as they are,
    // they would carry a room, a test map or a fixed time into the next test.
    ~SubmarineEventFixture() override
    {
        GlobalMiniGames::All.clear();
        GlobalMiniGames::SubmarineTestLevel = 0;
        GameTime::SetDeviceClock(nullptr);
        EventController::RemoveAll();
        Game::Checks.reset();
        Game::AllUsers.reset();
        Game::Static.reset();
    }

    // The "submarine" variant's three files: the hull (element 1) costs 5 parts
    // for level 2 and is at most 3; maps 1 to 3 need 0, 1 and 2 fuel.
    static void StoreFiles(const std::string& gameType = "submarine")
    {
        // Level 1 has no price because an element starts there. Level 2 costs 5 parts and level 3
        // costs 9, and the missing fourth level makes 3 the top.
        const auto elements = Value::parse(R"({"1": {"id": 1, "#id": "Hull", "levels": {"1": {"val": 0},
            "2": {"in_its": {"0": {"id": 1606, "cnt": 5}}, "val": 10}, "3": {"in_its": {"0": {"id": 1606, "cnt": 9}}, "val": 20}}}})");
        const auto settings = Value::parse(R"({"link_items": {"data": {"coin": {"item": 1602}}},
            "fuel_item": {"data": {"1": {"item": 1601}}}, "upgrade_items": {"data": {"1": {"item": 1606}}}})");
        const auto maps = Value::parse(R"({"1": {"id": 1, "tutor": 1, "fuel": 0}, "2": {"id": 2, "fuel": 1},
            "3": {"id": 3, "fuel": 2}})");
        // The file names are built from the variant: "submarine" gives submarine.json,
        // submarine_settings.json and submarine_maps.json. The parsed values are passed by address
        // and live until the function returns.
        Game::Static->UpdateMiniGames("submarine", gameType, gameType + ".json", &elements);
        Game::Static->UpdateMiniGames("submarine", gameType, gameType + "_settings.json", &settings);
        Game::Static->UpdateMiniGames("submarine", gameType, gameType + "_maps.json", &maps);
    }

    // A running room "r1" whose player 1 is the current player with `me`'s extra keys.
    void Room(const std::string& me, std::int64_t playLeft = 3600, std::int64_t left = 7200)
    {
        Apply(R"({"id": "r1", "Data": {"game_type": "submarine", "etm": )" + std::to_string(NOW + playLeft) + R"(, "ctm": )" + std::to_string(NOW + left)
            + R"(, "players": {"1": {"user": {"info": {"uid": "u42"}})" + (me.empty() ? "" : ", " + me) + "}}}}");
    }

    // ASSERT_TRUE leaves this helper alone, not the test that called it: after a section that does
    // not parse, the test goes on with State unchanged.
    void Apply(const std::string& section)
    {
        const auto record = engine::json::FromText<ServerSubmarine>(section);
        ASSERT_TRUE(record.has_value()) << section;
        State->Update(&*record);
    }

    // Sets the count and does not add to it: holding 4 and then 20 gives 20. The item must be in
    // the catalogue, since the lookup is dereferenced.
    static void Hold(int itemId, int count) { Game::User->Items->Set(*Game::Static->Items->Get(itemId), 1, count); }
    static int Count(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }

    // The game commands of that action that reached the server, in order.
    std::vector<Value> Sent(const std::string& action) const
    {
        std::vector<Value> found;
        for (const auto& request : _server.Requests()) {
            const Value body = SentJson(request);
            const Value commands = body.contains("requests") ? body["requests"] : Value::array({body});
            for (const auto& command : commands) {
                if (command.value("action", "") == action) {
                    found.push_back(command);
                }
            }
        }
        return found;
    }

    CacheFolder _cache;
    std::shared_ptr<GlobalSubmarine> State = std::make_shared<GlobalSubmarine>();
    std::shared_ptr<RecordingBankWindows> _bank = std::make_shared<test::RecordingBankWindows>();
};

} // namespace test
