/*
 * Fills the request for placing a newly bought object. Position, rotation, entity and count go
 * into the nested object record, while the map and the shop entry stay beside it at the top level.
 */
#include "Network/Queries/Operations/Api/Map/MapObjectAddOperation.h"

#include "engine/json/RecordCodec.h"

#include <algorithm>
#include <memory>

engine::json::Value MapObjectAddRequest::Write() const { return engine::json::ToJson(*this); }

MapObjectAddOperation::MapObjectAddOperation(std::int32_t mapId, std::int32_t shopId, std::int32_t entityId,
    std::int32_t objId, std::int32_t x, std::int32_t y, bool rotate, std::int32_t count)
{
    auto request = std::make_shared<Request>();
    request->Object.object_id = objId;
    request->Object.x = x;
    request->Object.y = y;
    // Negative counts are raised to zero: -1 becomes 0, while 3 stays 3.
    request->Object.Count = std::max(count, 0);
    request->Object.EntityId = entityId;
    request->Object.SetRotate(rotate ? 1 : 0);
    request->AreaId = mapId;
    request->ShopId = shopId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MapObjectAddRequest> {
    using R = MapObjectAddRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // "shopid" is what sets this payload apart from placing a stored object, which sends only
        // "obj" and "areaid".
        return std::make_tuple(Field("obj", &R::Object), Field("areaid", &R::AreaId), Field("shopid", &R::ShopId));
    });
};

template struct engine::json::RecordCodec<MapObjectAddRequest>;
