/*
 * Builds an AnimalHouseRequest named "hedgehogbuy", singular unlike the other hedgehog commands,
 * for the area in mapId.
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/HedgehogBuyOperation.h"

#include <memory>

HedgehogBuyOperation::HedgehogBuyOperation(std::int32_t mapId)
{
    auto request = std::make_shared<Request>("hedgehogbuy");
    request->AreaId = mapId;
    SetRequestObject(request);
}
