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
    static constexpr int HEN_PEN = 212;   // the chicken corral, one slot
    static constexpr int HIVE = 211;      // the bee hive
    static constexpr int PUMP_TICKET = 9; // stands in for one pump charge
    static constexpr int MILK = 10;
    static constexpr int TICKET = 7;      // storage ticket
    static constexpr int CAN = 8;         // tree watering can
    static constexpr int STORY_AREA = 101;
    static constexpr int PARTY_AREA = 201;

    MapFixture();

    ~MapFixture() override;

    static UserMap& Farm() { return *Game::User->Maps->Farm(); }
    static std::shared_ptr<Entity> EntityOf(int id) { return Game::Static->Entities->Get(id); }

    // A map record read from its JSON text, as the answer reader reads it.
    static ServerUserMap MapRecord(const std::string& text);

    // The ids of the objects the update events carried, in order.
    std::vector<int> UpdatedIds() const;

    // The "action" of each queued command.
    std::vector<std::string> Actions() const;

    std::vector<std::shared_ptr<UserMapObject>> Updated;
    std::vector<std::shared_ptr<UserMapObject>> Built;
    std::vector<engine::json::Value> Queued;

private:
    engine::Disposable _queued;
};

} // namespace test
