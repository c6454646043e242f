#pragma once
// An airship fair: the player's own ("fair2" of the player record) or its room
// ("fair2" of the global section), with capacity, players and orders.

#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipOrder.h"
#include "Network/Queries/ServerObjects/Airship/ServerUserAirshipPlayer.h"
#include "Network/Queries/ServerObjects/Channels/ServerChannel.h"
#include "Static/Items/ItemCount.h"

#include "engine/json/Mapper.h"

#include <optional>
#include <string>

struct ServerUserAirshipOffer {
    // The players of the fair.
    struct ServerData {
        std::optional<int> MaxPlayersCount;
        // Players by place.
        std::optional<engine::json::OrderedMap<int, ServerUserAirshipPlayer>> Players;
    };

    // Contest id.
    std::string Id;
    std::optional<int> Capacity;
    std::optional<int> NextCapacity;
    // Price of the next capacity.
    std::optional<ItemCount> PriceCapacity;
    std::optional<int> EndTime;
    std::optional<ServerChannel> Channel;
    std::optional<ServerData> Data;
    // Orders by number.
    std::optional<engine::json::OrderedMap<int, ServerUserAirshipOrder>> Orders;
};

ENGINE_JSON_RECORD(ServerUserAirshipOffer::ServerData);

ENGINE_JSON_RECORD(ServerUserAirshipOffer);
