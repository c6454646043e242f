/*
 * Fills an "objbuild" request with the object, the crystals paid and the free flag, and maps its
 * fields to JSON keys.
 */
#include "Network/Queries/Operations/Api/Map/MapObjectSpeedupOperation.h"

#include "engine/json/RecordCodec.h"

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

template <>
struct engine::json::Mapping<MapObjectSpeedupRequest> {
    using R = MapObjectSpeedupRequest;
    // The price goes out as "c" even when it is 0, while "free" appears only when true: 5 crystals
    // and false give "c": 5 and no "free" key.
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("areaid", &R::AreaId), Field("id", &R::ObjectId), Field("c", &R::Money2),
            Field("free", &R::Free).OmitDefault());
    });
};

template struct engine::json::RecordCodec<MapObjectSpeedupRequest>;
