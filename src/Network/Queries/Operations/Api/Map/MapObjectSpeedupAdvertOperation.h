#pragma once
// Finishes the construction of an object for a watched advert.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Map/MapObjectRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class MapObjectSpeedupAdvertOperation : public BaseApiOperation<MapObjectRequest> {
public:
    using Request = MapObjectRequest;

    MapObjectSpeedupAdvertOperation(std::int32_t map_id, std::int32_t object_id, const AdOptions* adOptions);
};
