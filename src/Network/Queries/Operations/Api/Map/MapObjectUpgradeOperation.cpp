#include "Network/Queries/Operations/Api/Map/MapObjectUpgradeOperation.h"

#include <memory>

engine::json::Value MapObjectUpgradeRequest::Write() const { return engine::json::ToJson(*this); }

MapObjectUpgradeOperation::MapObjectUpgradeOperation(std::int32_t map_id, std::int32_t object_id, bool byWateringCan,
    bool byTicket)
{
    auto request = std::make_shared<Request>();
    request->AreaId = map_id;
    request->ObjectId = object_id;
    request->WateringCan = byWateringCan ? 1 : 0;
    request->Ticket = byTicket ? 1 : 0;
    SetRequestObject(request);
}
