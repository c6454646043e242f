#pragma once
// The signed-in player "me" over a small catalogue of map areas and entities,
// with a check service and a record of what the map model raises and queues:
// object update events (and build events) in order, and the commands handed to
// the request manager as their records write.

#include "game/User/PlayerFixture.h"

#include "Events/EventController.h"
#include "Map/MapEvents.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Network/Queries/Operations/IOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Entities/Entities.h"
#include "User/GameChecks.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/MapStore/UserMapStore.h"

#include "engine/json/Mapper.h"
#include "engine/json/Value.h"

#include <memory>
#include <string>
#include <vector>

namespace test {

class MapFixture : public PlayerFixture {
protected:
    static constexpr int BENCH = 100;     // decor, storable, movable
    static constexpr int FENCE = 101;     // decor
    static constexpr int STATUE = 102;    // decor with reserved ids 2:40 and 1:77
    static constexpr int GATE = 110;      // location leading to the zoo
    static constexpr int HOUSE = 120;     // workers house, level 2 needs 5 eggs
    static constexpr int PUMP = 130;      // speed-up house
    static constexpr int GRILL = 140;     // grill bar
    static constexpr int ROCK = 150;      // cleared for 10 story energy, built in 100 s for 10 crystals
    static constexpr int WELL = 160;      // level 2 costs 10 coins and 60 s
    static constexpr int SHELLS = 170;    // removal takes 2 shells
    static constexpr int AIRSHIP = 180;   // storable
    static constexpr int BAKERY = 200;    // 2 slots, the third costs 20 coins (+5 per other bakery), boosted by the pump
    static constexpr int MILL = 201;      // 3 slots run as a queue, boosted by the pump
    static constexpr int DOGS = 210;      // the dogs' house
    static constexpr int HIVE = 211;      // the bee hive
    static constexpr int PUMP_TICKET = 9; // stands in for one pump charge
    static constexpr int MILK = 10;
    static constexpr int TICKET = 7;      // storage ticket
    static constexpr int CAN = 8;         // tree watering can
    static constexpr int STORY_AREA = 101;
    static constexpr int PARTY_AREA = 201;

    MapFixture()
    {
        Load({{"items.json", R"({"items": {
                "0": {"id": 0, "#id": "Null"}, "1": {"id": 1, "#id": "Money1"}, "2": {"id": 2, "#id": "Money2"},
                "3": {"id": 3, "#id": "Exp"}, "4": {"id": 4, "#id": "Egg"},
                "5": {"id": 5, "#id": "Shell", "type": "storyitem"}, "6": {"id": 6, "#id": "Energy"},
                "7": {"id": 7, "#id": "ticket_shed", "type": "storage_ticket"},
                "8": {"id": 8, "#id": "tree_watering_can"}, "9": {"id": 9, "#id": "ticket_water"},
                "10": {"id": 10, "#id": "Milk"}}})"},
            {"areasdata.json", R"({"0": {"id": 0}, "1": {"id": 1}, "999": {"id": 999},
                "101": {"id": 101, "type": 1}, "201": {"id": 201, "type": 3}, "2000": {"id": 2000, "type": 2}})"},
            {"expansions.json", R"({"3": {"id": 3, "in_it": {"1": {"id": 1, "cnt": 500}}},
                "4": {"id": 4, "in_it": {"1": {"id": 1, "cnt": 900}}}})"},
            {"entity.json", R"({
                "decor": {
                    "100": {"id": 100, "#id": "bench", "store": 1, "move": 1, "lvls": {"1": {}}},
                    "101": {"id": 101, "#id": "fence", "lvls": {"1": {}}},
                    "102": {"id": 102, "#id": "statue", "object_ids": ["2:40", "1:77", "1:78"], "lvls": {"1": {}}},
                    "150": {"id": 150, "#id": "rock", "wx": 4, "lvls": {
                        "1": {"rm_energy": 10, "bldtm": 100, "it_force": {"id": 2, "cnt": 10}}, "2": {"bldtm": 50}}},
                    "160": {"id": 160, "#id": "well", "lvls": {
                        "1": {}, "2": {"bldtm": 60, "it_bld": [{"id": 1, "cnt": 10}]}}},
                    "170": {"id": 170, "#id": "shells", "lvls": {"1": {"it_rm": [{"id": 5, "cnt": 2}]}}},
                    "180": {"id": 180, "#id": "airship", "store": 1, "lvls": {"1": {}}}},
                "location": {"110": {"id": 110, "#id": "gate", "loc": 999, "lvls": {"1": {}}}},
                "workershouse": {"120": {"id": 120, "#id": "workers", "lvls": {
                    "1": {}, "2": {"sulvl": 2, "it_bld": [{"id": 4, "cnt": 5}, {"id": 3, "cnt": 1}]}}}},
                "speeduphouse": {"130": {"id": 130, "#id": "PumpHouse", "speedup_ticket": 9, "lvls": {"1": {}, "2": {}}}},
                "production": {
                    "200": {"id": 200, "#id": "bakery", "speedup": 130, "ticket_count": 3, "lvls": {"1": {
                        "slots": 2, "incprice": 5, "slotprice": [{"id": 3, "price": [{"id": 1, "cnt": 20}]}]}}},
                    "201": {"id": 201, "#id": "mill", "is_queue": 1, "speedup": 130, "lvls": {"1": {"slots": 3}}},
                    "210": {"id": 210, "#id": "DogsHouse", "lvls": {"1": {}}},
                    "211": {"id": 211, "#id": "BeeHiveTree", "lvls": {"1": {}}}},
                "grillbar": {"140": {"id": 140, "#id": "grillbar", "lvls": {"1": {}}}}})"}});
        Game::Checks = std::make_shared<GameChecks>();
        Game::User->Store = std::make_shared<UserMapStore>();
        Game::User->Maps = std::make_shared<UserMaps>("me", true);
        EventController::AddListener(EventController::EventDelegate<MapEvents::UserMapObjectUpdate>(
            this, [this](const MapEvents::UserMapObjectUpdate& event) { Updated.push_back(event.UserMapObject); }));
        EventController::AddListener(EventController::EventDelegate<MapEvents::UserMapObjectStartBuild>(
            this, [this](const MapEvents::UserMapObjectStartBuild& event) { Built.push_back(event.UserMapObject); }));
        _queued = Game::Network->QueryManager->OnAddOperation.Subscribe(
            [this](const std::shared_ptr<IOperation>& operation) { Queued.push_back(operation->RequestObject()->Write()); });
    }

    ~MapFixture() override
    {
        _queued.Dispose();
        EventController::RemoveAll();
        Game::Checks.reset();
    }

    static UserMap& Farm() { return *Game::User->Maps->Farm(); }
    static std::shared_ptr<Entity> EntityOf(int id) { return Game::Static->Entities->Get(id); }

    // A map record read from its JSON text, as the answer reader reads it.
    static ServerUserMap MapRecord(const std::string& text)
    {
        auto record = engine::json::FromText<ServerUserMap>(text);
        EXPECT_TRUE(record.has_value()) << text;
        return record.value_or(ServerUserMap{});
    }

    // The ids of the objects the update events carried, in order.
    std::vector<int> UpdatedIds() const
    {
        std::vector<int> ids;
        for (const auto& object : Updated) {
            ids.push_back(object->Id);
        }
        return ids;
    }

    // The "action" of each queued command.
    std::vector<std::string> Actions() const
    {
        std::vector<std::string> actions;
        for (const auto& command : Queued) {
            actions.push_back(command.value("action", ""));
        }
        return actions;
    }

    std::vector<std::shared_ptr<UserMapObject>> Updated;
    std::vector<std::shared_ptr<UserMapObject>> Built;
    std::vector<engine::json::Value> Queued;

private:
    engine::Disposable _queued;
};

} // namespace test
