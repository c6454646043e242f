/*
 * Describes a stored object's new place on a map and sends it as a nested "obj" record, with the
 * map id beside it as "areaid".
 */
#include "Network/Queries/Operations/Api/Map/MapObjectAddFromStoreOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value MapObjectAddFromStoreRequest::Write() const { return engine::json::ToJson(*this); }

MapObjectAddFromStoreOperation::MapObjectAddFromStoreOperation(std::int32_t mapId, std::int32_t entityId,
    std::int32_t objId, std::int32_t x, std::int32_t y, bool rotate)
{
    auto request = std::make_shared<Request>();
    // Count is not set on this path, so it keeps the record's own initial value, unlike when a new
    // object is bought.
    request->Object.object_id = objId;
    request->Object.x = x;
    request->Object.y = y;
    request->Object.EntityId = entityId;
    // Rotation is passed as a number: true becomes 1 and false 0.
    request->Object.SetRotate(rotate ? 1 : 0);
    request->AreaId = mapId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MapObjectAddFromStoreRequest> {
    using R = MapObjectAddFromStoreRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("obj", &R::Object), Field("areaid", &R::AreaId));
    });
};

template struct engine::json::RecordCodec<MapObjectAddFromStoreRequest>;
