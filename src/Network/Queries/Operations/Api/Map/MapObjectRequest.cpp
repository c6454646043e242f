/*
 * Turns the area and object ids into JSON for the operations that give this request their own
 * action name.
 */
#include "Network/Queries/Operations/Api/Map/MapObjectRequest.h"

#include "engine/json/RecordCodec.h"

engine::json::Value MapObjectRequest::Write() const { return engine::json::ToJson(*this); }

template <>
struct engine::json::Mapping<MapObjectRequest> {
    using R = MapObjectRequest;
    // Both ids are sent even when zero, since neither field omits its default.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("areaid", &R::AreaId), Field("id", &R::ObjectId));
    });
};

template struct engine::json::RecordCodec<MapObjectRequest>;
