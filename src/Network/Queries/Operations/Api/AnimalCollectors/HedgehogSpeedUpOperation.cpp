/*
 * Builds an AnimalHouseSpeedUpRequest named "hedgehogsforce", with the area and Money2 taken as
 * given, and hands it to the base.
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/HedgehogSpeedUpOperation.h"

#include <memory>

HedgehogSpeedUpOperation::HedgehogSpeedUpOperation(std::int32_t mapId, std::int32_t money2)
{
    auto request = std::make_shared<Request>("hedgehogsforce");
    request->AreaId = mapId;
    request->Money2 = money2;
    SetRequestObject(request);
}
