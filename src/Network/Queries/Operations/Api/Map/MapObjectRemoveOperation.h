#pragma once
// Removes an object from a map: plainly, for story energy, or for a watched
// advert. An advert removal sends its own point id and only the advert's
// parameters, never its type or start time.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>

struct MapObjectRemoveRequest : BaseApiRequest {
    MapObjectRemoveRequest() : BaseApiRequest("objdel") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
    // Energy paid; only for a removal for energy.
    std::optional<std::int32_t> Energy;
    // Only for a removal for an advert.
    std::optional<std::int32_t> AdvertPointId;
};

ENGINE_JSON_RECORD(MapObjectRemoveRequest);

class MapObjectRemoveOperation : public BaseApiOperation<MapObjectRemoveRequest> {
public:
    using Request = MapObjectRemoveRequest;

    MapObjectRemoveOperation(std::int32_t mapId, std::int32_t object_id, std::optional<std::int32_t> rm_energy,
        std::optional<std::int32_t> advertPointId, const AdOptions* adOptions);
};
