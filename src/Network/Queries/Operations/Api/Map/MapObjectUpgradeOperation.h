#pragma once
// Upgrades an object to its next level, paid for with the watering can, a
// ticket or the level's price.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct MapObjectUpgradeRequest : BaseApiRequest {
    MapObjectUpgradeRequest() : BaseApiRequest("objupgr") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
    std::int32_t WateringCan = 0;
    std::int32_t Ticket = 0;
};

ENGINE_JSON_RECORD(MapObjectUpgradeRequest);

class MapObjectUpgradeOperation : public BaseApiOperation<MapObjectUpgradeRequest> {
public:
    using Request = MapObjectUpgradeRequest;

    MapObjectUpgradeOperation(std::int32_t map_id, std::int32_t object_id, bool byWateringCan, bool byTicket);
};
