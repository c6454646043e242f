/*
 * Fills the request for an extra slot from the building, its map, the caller's object count and an
 * optional ticket, then hands it to the operation base.
 */
#include "Network/Queries/Operations/Api/Map/MapObjectBuySlotOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value MapObjectBuySlotRequest::Write() const { return engine::json::ToJson(*this); }

MapObjectBuySlotOperation::MapObjectBuySlotOperation(std::int32_t map_id, std::int32_t object_id,
    std::int32_t objectsCountOnMap, std::optional<std::int32_t> ticketItemId)
{
    auto request = std::make_shared<Request>();
    request->AreaId = map_id;
    request->ObjectId = object_id;
    request->ObjectsCount = objectsCountOnMap;
    // None is copied as none, so it stays distinct from an item id of 0.
    request->TicketId = ticketItemId;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MapObjectBuySlotRequest> {
    using R = MapObjectBuySlotRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The count travels under the short key "k"; renaming the member does not affect the JSON,
        // but changing this string does.
        return std::make_tuple(Field("areaid", &R::AreaId), Field("id", &R::ObjectId), Field("k", &R::ObjectsCount),
            Field("ticket", &R::TicketId));
    });
};

template struct engine::json::RecordCodec<MapObjectBuySlotRequest>;
