#include "Network/Queries/Operations/Api/Map/MapObjectRemoveOperation.h"

#include "Core/Ads/AdOptions.h"

#include <memory>

engine::json::Value MapObjectRemoveRequest::Write() const { return engine::json::ToJson(*this); }

MapObjectRemoveOperation::MapObjectRemoveOperation(std::int32_t mapId, std::int32_t object_id,
    std::optional<std::int32_t> rm_energy, std::optional<std::int32_t> advertPointId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->AreaId = mapId;
    request->ObjectId = object_id;
    request->Energy = rm_energy;
    request->AdvertPointId = advertPointId;
    if (adOptions != nullptr) {
        request->AdvertParams = adOptions->AdvertParams;
    }
    SetRequestObject(request);
}
