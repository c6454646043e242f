/*
 * Builds the global state that airship tests run in and takes it down again. The constructor loads
 * a small catalogue, sets up the player and stops the clock; the helpers then play the server's
 * part by parsing JSON records into the player's airship. ApplyRoom and ApplyTimes each pass null
 * for the half they do not carry, and JoinRoom writes a complete room for ApplyRoom. SentCommand
 * and OwnKeys look the other way, at what the game sent.
 */
#include "game/User/Airship/AirshipFixture.h"

#include "game/Static/CatalogueFixture.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipOffer.h"
#include "Network/Queries/ServerObjects/Schedules/ServerSchedule.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Airship/UserAirship.h"
#include "User/GameChecks.h"

#include <gtest/gtest.h>

#include <vector>

namespace test {

AirshipFixture::AirshipFixture()
{
    EventController::Create();
    Game::Static = std::make_shared<StaticData>();
    // The catalogue is loaded before the player's items are filled, and it holds the item ids used
    // by the orders in JoinRoom; an id changed here must change there too.
    Game::Static->LoadWithCrc(*AnswerPart({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
            "10": {"id": 10, "#id": "Wheat"}, "20": {"id": 20, "#id": "Egg"},
            "30": {"id": 30, "#id": "ticket_fair"}},
        "skins": {"40": {"id": 40, "#id": "skin_airship", "type": "skins", "skin_type": "airship",
            "data": [{"type": "item", "prc": 15, "item": 1}, {"type": "item", "prc": 50, "item": 3}]}}})"},
        {"fair2.json", R"({"capacity": {"val": 10}, "buy_cnt": {"val": 2}, "buy_money2": {"val": 8},
            "delivery_tm": {"val": 3600}, "force_money2": {"val": 6}, "ad_tm": {"val": 600}})"}}));
    Game::AllUsers = std::make_shared<AllUsers>();
    Game::User->Init();
    Game::User->Items->Update(&_counts, 1);
    Game::Checks = std::make_shared<GameChecks>(_windows);
    // A fixed device clock: the game time stays NOW until a test moves it, whatever second the test starts in.
    GameTime::SetDeviceClock([] { return NOW; });
    // The server's time equals the device clock, so there is no offset between them.
    GameTime::UpdateFromServer(NOW);
    // Any request without a prepared answer succeeds with one empty response.
    _server.SetDefault({200, R"({"responses": [{}]})"});
}

AirshipFixture::~AirshipFixture()
{
    GameTime::SetDeviceClock(nullptr);
    EventController::RemoveAll();
    Game::Checks.reset();
    Game::User->Airship.reset();
    Game::AllUsers.reset();
    Game::Static.reset();
}

UserAirship& AirshipFixture::Airship() { return *Game::User->Airship; }

// Nothing is checked for null, so the airship and its offer must exist before a test calls this.
UserAirshipOffer& AirshipFixture::Room() { return *Airship().Offer; }

int AirshipFixture::Count(int itemId) { return Game::User->Items->GetCount(itemId, false, 1); }

void AirshipFixture::ApplyRoom(const std::string& record)
{
    const auto room = engine::json::FromText<ServerUserAirshipOffer>(record);
    // A failed ASSERT leaves only this helper; the calling test carries on with the airship
    // unchanged.
    ASSERT_TRUE(room.has_value()) << record;
    Airship().Update(&*room, nullptr);
}

void AirshipFixture::ApplyTimes(const std::string& list)
{
    const auto times = engine::json::FromText<std::vector<ServerSchedule>>(list);
    ASSERT_TRUE(times.has_value()) << list;
    Airship().Update(nullptr, &*times);
}

void AirshipFixture::JoinRoom(int size)
{
    // Slot 1 is always "u42" and the rest are named by slot, so a size of 3 adds "p2" and "p3".
    std::string users = R"("1": {"info": {"uid": "u42"}})";
    for (int slot = 2; slot <= size; ++slot) {
        users += R"(, ")" + std::to_string(slot) + R"(": {"info": {"uid": "p)" + std::to_string(slot) + R"("}})";
    }
    ApplyRoom(R"({"id": "room1", "c": 10, "tm": 1700007200, "data": {"plrs": )" + std::to_string(size)
        + R"(, "users": {)" + users + R"(}}, "orders": {
            "1": {"o": 10, "s": 3, "rits": [{"id": 1, "cnt": 5}]},
            "2": {"o": 20, "s": 4, "rits": [{"id": 1, "cnt": 2}, {"id": 3, "cnt": 1}]}}})");
}

engine::json::Value AirshipFixture::SentCommand() const
{
    const std::vector<ReceivedHttpRequest> requests = _server.Requests();
    EXPECT_FALSE(requests.empty());
    // The failure is already recorded above; returning an empty object avoids calling back() on an
    // empty list.
    if (requests.empty()) {
        return engine::json::Value::object();
    }
    const engine::json::Value body = SentJson(requests.back());
    // A command may be sent bare or wrapped in a "requests" list. Both come back in the same form,
    // and a wrapped one must be alone in its list.
    if (!body.contains("requests")) {
        return body;
    }
    EXPECT_EQ(body["requests"].size(), 1u);
    return body["requests"][0];
}

engine::json::Value AirshipFixture::OwnKeys(const engine::json::Value& command)
{
    engine::json::Value keys = command;
    // Works on a copy, and erasing an absent key does nothing, so {"action", "seq", "slot"}
    // becomes {"slot"}. "tm" is in the list, so it is dropped even where a command uses it for
    // itself.
    for (const char* common : {"action", "seq", "ssk", "uid", "rnd", "auth_key", "sn", "ver", "tm"}) {
        keys.erase(common);
    }
    return keys;
}

} // namespace test
