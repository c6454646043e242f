#include "Network/Queries/Operations/Api/Map/MapObjectSpeedupOperation.h"

#include <memory>

engine::json::Value MapObjectSpeedupRequest::Write() const { return engine::json::ToJson(*this); }

MapObjectSpeedupOperation::MapObjectSpeedupOperation(std::int32_t map_id, std::int32_t object_id,
    std::int32_t money2Count, bool freeForce)
{
    auto request = std::make_shared<Request>();
    request->AreaId = map_id;
    request->ObjectId = object_id;
    request->Money2 = money2Count;
    request->Free = freeForce;
    SetRequestObject(request);
}
