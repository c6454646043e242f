#pragma once
// Buys one more production slot of a building.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>

struct MapObjectBuySlotRequest : BaseApiRequest {
    MapObjectBuySlotRequest() : BaseApiRequest("objaddslot") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
    // The objects of that entity on the map, as the caller counts them.
    std::int32_t ObjectsCount = 0;
    // The ticket item paid with; none when paid in crystals.
    std::optional<std::int32_t> TicketId;
};

ENGINE_JSON_RECORD(MapObjectBuySlotRequest);

class MapObjectBuySlotOperation : public BaseApiOperation<MapObjectBuySlotRequest> {
public:
    using Request = MapObjectBuySlotRequest;

    MapObjectBuySlotOperation(std::int32_t map_id, std::int32_t object_id, std::int32_t objectsCountOnMap,
        std::optional<std::int32_t> ticketItemId);
};
