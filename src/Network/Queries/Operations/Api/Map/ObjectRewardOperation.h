#pragma once
// Opens a reward box standing on the map: the box's map area and object id.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Map/MapObjectRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

class ObjectRewardOperation : public BaseApiOperation<MapObjectRequest> {
public:
    using Request = MapObjectRequest;

    ObjectRewardOperation(std::int32_t areaId, std::int32_t objectId);
};
