/*
 * Builds an AnimalHouseRequest named "beegethoneycomb", sets its AreaId from mapId and hands it to
 * the base operation.
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/BeeCollectOperation.h"

#include <memory>

BeeCollectOperation::BeeCollectOperation(std::int32_t mapId)
{
    auto request = std::make_shared<Request>("beegethoneycomb");
    request->AreaId = mapId;
    SetRequestObject(request);
}
