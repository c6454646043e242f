#pragma once
// Builds a new object bought in the shop on a map.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectAddRequestData.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct MapObjectAddRequest : BaseApiRequest {
    MapObjectAddRequest() : BaseApiRequest("objadd") {}
    engine::json::Value Write() const override;

    RequestData::ServerObjectAddRequestData Object;
    std::int32_t AreaId = 0;
    std::int32_t ShopId = 0;
};

ENGINE_JSON_RECORD(MapObjectAddRequest);

class MapObjectAddOperation : public BaseApiOperation<MapObjectAddRequest> {
public:
    using Request = MapObjectAddRequest;

    // `count`: the objects of the entity on the map before this one; always sent, never below 0.
    MapObjectAddOperation(std::int32_t mapId, std::int32_t shopId, std::int32_t entityId, std::int32_t objId,
        std::int32_t x, std::int32_t y, bool rotate, std::int32_t count);
};
