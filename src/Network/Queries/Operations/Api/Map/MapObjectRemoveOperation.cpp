/*
 * Builds the request that removes an object from a map, with optional energy and advert details,
 * and defines its JSON keys.
 */
#include "Network/Queries/Operations/Api/Map/MapObjectRemoveOperation.h"

#include "engine/json/RecordCodec.h"

#include "Core/Ads/AdOptions.h"

#include <memory>

engine::json::Value MapObjectRemoveRequest::Write() const { return engine::json::ToJson(*this); }

MapObjectRemoveOperation::MapObjectRemoveOperation(std::int32_t mapId, std::int32_t object_id,
    std::optional<std::int32_t> rm_energy, std::optional<std::int32_t> advertPointId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->AreaId = mapId;
    request->ObjectId = object_id;
    // Energy and the advert point may each be none, which keeps "not given" distinct from 0.
    request->Energy = rm_energy;
    request->AdvertPointId = advertPointId;
    // Null means no advert options, and AdvertParams is then left untouched. Otherwise only
    // AdvertParams is taken from the options; the advert point comes from its own argument.
    if (adOptions != nullptr) {
        request->AdvertParams = adOptions->AdvertParams;
    }
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<MapObjectRemoveRequest> {
    using R = MapObjectRemoveRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("areaid", &R::AreaId), Field("id", &R::ObjectId), Field("energy", &R::Energy),
            Field("adp_id", &R::AdvertPointId));
    });
};

template struct engine::json::RecordCodec<MapObjectRemoveRequest>;
