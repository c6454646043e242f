/*
 * Pairs the "objmove" request with its operation, reusing the record type that also describes
 * added objects.
 */
#pragma once
// Moves or rotates an object.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectAddRequestData.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct MapObjectMoveRequest : BaseApiRequest {
    MapObjectMoveRequest() : BaseApiRequest("objmove") {}
    engine::json::Value Write() const override;

    // Only the object id, position and rotation are filled for a move; the entity and count keep
    // the record's initial values.
    RequestData::ServerObjectAddRequestData Object;
    std::int32_t AreaId = 0;
};

ENGINE_JSON_RECORD(MapObjectMoveRequest);

class MapObjectMoveOperation : public BaseApiOperation<MapObjectMoveRequest> {
public:
    using Request = MapObjectMoveRequest;

    MapObjectMoveOperation(std::int32_t mapId, std::int32_t objectId, std::int32_t x, std::int32_t y, bool rotate);
};
