/*
 * Pairs the "objbuild" request with the operation that fills it from its constructor arguments;
 * Write turns the request into JSON through the codec declared between them.
 */
#pragma once
// Finishes the construction of an object at once.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct MapObjectSpeedupRequest : BaseApiRequest {
    MapObjectSpeedupRequest() : BaseApiRequest("objbuild") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
    // Crystals paid.
    std::int32_t Money2 = 0;
    // Left out of the JSON while false; it does not affect the price, which is sent either way.
    bool Free = false;
};

ENGINE_JSON_RECORD(MapObjectSpeedupRequest);

class MapObjectSpeedupOperation : public BaseApiOperation<MapObjectSpeedupRequest> {
public:
    using Request = MapObjectSpeedupRequest;

    MapObjectSpeedupOperation(std::int32_t map_id, std::int32_t object_id, std::int32_t money2Count, bool freeForce);
};
