/*
 * Builds an "objbuild_speedup" request from the area and object ids, adds the advert options and
 * hands it to the base operation.
 */
#include "Network/Queries/Operations/Api/Map/MapObjectSpeedupAdvertOperation.h"

#include <memory>

MapObjectSpeedupAdvertOperation::MapObjectSpeedupAdvertOperation(std::int32_t map_id, std::int32_t object_id,
    const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>("objbuild_speedup");
    request->AreaId = map_id;
    request->ObjectId = object_id;
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
