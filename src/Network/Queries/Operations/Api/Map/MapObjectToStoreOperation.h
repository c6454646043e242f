#pragma once
// Puts an object away into the map store.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Map/MapObjectRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class MapObjectToStoreOperation : public BaseApiOperation<MapObjectRequest> {
public:
    using Request = MapObjectRequest;

    MapObjectToStoreOperation(std::int32_t mapId, std::int32_t objectId);
};
