/*
 * Pairs the "objgetstore" request with its operation. The placement sits in the same record type
 * that adding and moving objects use, so a change to that record affects those requests too.
 */
#pragma once
// Places an object taken back out of the map store.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectAddRequestData.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct MapObjectAddFromStoreRequest : BaseApiRequest {
    MapObjectAddFromStoreRequest() : BaseApiRequest("objgetstore") {}
    engine::json::Value Write() const override;

    RequestData::ServerObjectAddRequestData Object;
    std::int32_t AreaId = 0;
};

ENGINE_JSON_RECORD(MapObjectAddFromStoreRequest);

class MapObjectAddFromStoreOperation : public BaseApiOperation<MapObjectAddFromStoreRequest> {
public:
    using Request = MapObjectAddFromStoreRequest;

    // The map, entity and object ids are adjacent integers, so keep their order at the call.
    MapObjectAddFromStoreOperation(std::int32_t mapId, std::int32_t entityId, std::int32_t objId, std::int32_t x,
        std::int32_t y, bool rotate);
};
