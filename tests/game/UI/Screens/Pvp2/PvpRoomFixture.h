/*
 * Builds the global game state a contest needs in the constructor and clears the clock, checks,
 * users and static data again in the destructor. The static data comes first, because the player's
 * items are looked up in it by id. The room itself arrives as server answers would, parsed from
 * JSON and passed to the player's PVP in two updates, the local offer before the global one. Tests
 * then change the room through Room(), open windows on Windows and move the clock from ROOM_NOW.
 */
#pragma once
// A contest room "r1" for the current player "u42": capacity 10, orders 1
// (egg, 5 points) and 2 (milk, 3 points), a flight of 3600 s, and the
// player's 50 crystals, 12 eggs and 2 milk; a window controller for the
// contest's windows.

#include "game/Network/Queries/QueryManagerFixture.h"

#include "Network/Queries/ServerObjects/PvP/ServerPvpLocalOffer.h"
#include "Network/Queries/ServerObjects/PvP/ServerPvpOffer.h"
#include "Static/Items/Items.h"
#include "Static/Offers/PVPOfferFair.h"
#include "Static/StaticData.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/AllUsers.h"
#include "User/GameChecks.h"
#include "User/PvP/UserPVP.h"
#include "User/PvP/UserPVPOffer.h"
#include "User/UserItems.h"

#include "engine/scene/GameObject.h"

#include <map>
#include <string>

namespace test {

class PvpRoomFixture : public QueryManagerFixture {
protected:
    static constexpr std::int64_t ROOM_NOW = 1'700'000'000;
    static constexpr int ROOM_CRYSTALS = 2;
    static constexpr int ROOM_EGG = 20;
    static constexpr int ROOM_MILK = 21;

    PvpRoomFixture()
    {
        Game::Static = std::make_shared<StaticData>();
        // The ids 2, 20 and 21 have to match ROOM_CRYSTALS, ROOM_EGG and ROOM_MILK, since the loop
        // below dereferences what it finds for them.
        Game::Static->LoadWithCrc(*test::AnswerPart({{"items.json", R"({"items": {
            "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"}, "3": {"id": 3, "#id": "Exp"},
            "20": {"id": 20, "#id": "Egg"}, "21": {"id": 21, "#id": "Milk"}, "30": {"id": 30, "#id": "ticket_fair"}}})"}}));
        auto settings = std::make_shared<PVPOfferFair>();
        settings->CapacityDefault = 10;
        settings->CapacityBuyCount = 5;
        settings->BuyMoney2 = 4;
        settings->IncPrice = 3;
        settings->AirshipDeliveryTime = 3600;
        // Built from BuyMoney2, so it has to follow that assignment: the price is 4 crystals.
        settings->CapacityBuyPrice = ItemCount(ROOM_CRYSTALS, settings->BuyMoney2);
        Game::Static->PVPOffer = settings;
        Game::AllUsers = std::make_shared<AllUsers>();
        Game::User->Init();
        for (const auto& [id, count] : std::map<int, int>{{ROOM_CRYSTALS, 50}, {ROOM_EGG, 12}, {ROOM_MILK, 2}}) {
            Game::User->Items->Set(*Game::Static->Items->Get(id), 1, count);
        }
        Game::Checks = std::make_shared<GameChecks>();
        // Pins the device clock and the server time to the same moment, so the 600 s the contest
        // has left do not run down during a test.
        GameTime::SetDeviceClock([] { return ROOM_NOW; });
        GameTime::UpdateFromServer(ROOM_NOW);
        _server.SetDefault({200, R"({"responses": [{}]})"});
        // Room "r1" of capacity 10 with orders 1 (egg, 5 points) and 2 (milk, 3 points).
        const auto local = engine::json::FromText<ServerPvpLocalOffer>(R"({"id": "r1", "c": 10, "tm": )" + std::to_string(ROOM_NOW + 600) + "}");
        // The orders refer to items by id. The one player entry carries the uid "u42" and a score
        // of 10, and is the row the tests treat as their own.
        const auto global = engine::json::FromText<ServerPvpOffer>(
            R"({"id": "r1", "plrs": 8, "orders": [{"o": 20, "s": 5}, {"o": 21, "s": 3}], "data": [{"id": 1, "scr": 10, "info": {"uid": "u42"}}]})");
        Game::User->PVP->Update(&*local, nullptr, nullptr);
        Game::User->PVP->Update(nullptr, &*global, nullptr);
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
    }
    ~PvpRoomFixture() override
    {
        // Withdraws the fixed clock so that it does not carry over into later tests.
        GameTime::SetDeviceClock(nullptr);
        Game::Checks.reset();
        Game::AllUsers.reset();
        Game::Static.reset();
    }

    // Dereferences the offer without a check; the updates in the constructor have to have created
    // it.
    static UserPVPOffer& Room() { return *Game::User->PVP->Offer; }

    WindowsController* Windows = nullptr;
};

} // namespace test
