/*
 * Names the map's area in an AnimalHouseRequest with the action "beebuy".
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/BeeBuyOperation.h"

#include <memory>

BeeBuyOperation::BeeBuyOperation(std::int32_t mapId)
{
    auto request = std::make_shared<Request>("beebuy");
    request->AreaId = mapId;
    SetRequestObject(request);
}
