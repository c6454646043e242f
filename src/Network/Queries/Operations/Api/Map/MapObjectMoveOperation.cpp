/*
 * Sends an object's new position and rotation as a nested "obj" record, with the map id beside it.
 */
#include "Network/Queries/Operations/Api/Map/MapObjectMoveOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value MapObjectMoveRequest::Write() const { return engine::json::ToJson(*this); }

MapObjectMoveOperation::MapObjectMoveOperation(std::int32_t mapId, std::int32_t objectId, std::int32_t x,
    std::int32_t y, bool rotate)
{
    auto request = std::make_shared<Request>();
    request->Object.object_id = objectId;
    request->Object.x = x;
    request->Object.y = y;
    // The full placement is sent each time, so a pure rotation must still pass the current x and
    // y, or the request carries a different position.
    request->Object.SetRotate(rotate ? 1 : 0);
    request->AreaId = mapId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MapObjectMoveRequest> {
    using R = MapObjectMoveRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("obj", &R::Object), Field("areaid", &R::AreaId));
    });
};

template struct engine::json::RecordCodec<MapObjectMoveRequest>;
