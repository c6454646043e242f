/*
 * Pairs the "objgetstar" request with the operation that fills it from an entity and a price.
 */
#pragma once
// Buys the next star of an entity.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct MapObjectGetStarRequest : BaseApiRequest {
    MapObjectGetStarRequest() : BaseApiRequest("objgetstar") {}
    engine::json::Value Write() const override;

    std::int32_t EntityId = 0;
    // Crystals paid.
    std::int32_t Money2 = 0;
};

ENGINE_JSON_RECORD(MapObjectGetStarRequest);

class MapObjectGetStarOperation : public BaseApiOperation<MapObjectGetStarRequest> {
public:
    using Request = MapObjectGetStarRequest;

    // The price comes from the caller; nothing here derives it from the entity.
    MapObjectGetStarOperation(std::int32_t entityId, std::int32_t money2);
};
