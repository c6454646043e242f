/*
 * Builds an AnimalHouseRequest named "hedgehogsmushrooms", with the plural "hedgehogs" that
 * "hedgehogbuy" lacks, for the area in mapId.
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/HedgehogCollectOperation.h"

#include <memory>

HedgehogCollectOperation::HedgehogCollectOperation(std::int32_t mapId)
{
    auto request = std::make_shared<Request>("hedgehogsmushrooms");
    request->AreaId = mapId;
    SetRequestObject(request);
}
