/*
 * Turns an entity id and a crystal amount into a star purchase request and defines its short JSON
 * keys.
 */
#include "Network/Queries/Operations/Api/Map/MapObjectGetStarOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value MapObjectGetStarRequest::Write() const { return engine::json::ToJson(*this); }

MapObjectGetStarOperation::MapObjectGetStarOperation(std::int32_t entityId, std::int32_t money2)
{
    auto request = std::make_shared<Request>();
    request->EntityId = entityId;
    request->Money2 = money2;
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MapObjectGetStarRequest> {
    using R = MapObjectGetStarRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // "eid" is the entity, not one placed object, and the amount is sent as "c" exactly as the
        // caller gave it.
        return std::make_tuple(Field("eid", &R::EntityId), Field("c", &R::Money2));
    });
};

template struct engine::json::RecordCodec<MapObjectGetStarRequest>;
