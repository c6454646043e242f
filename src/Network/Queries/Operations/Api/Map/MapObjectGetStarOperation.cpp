#include "Network/Queries/Operations/Api/Map/MapObjectGetStarOperation.h"

#include <memory>

engine::json::Value MapObjectGetStarRequest::Write() const { return engine::json::ToJson(*this); }

MapObjectGetStarOperation::MapObjectGetStarOperation(std::int32_t entityId, std::int32_t money2)
{
    auto request = std::make_shared<Request>();
    request->EntityId = entityId;
    request->Money2 = money2;
    SetRequestObject(request);
}
