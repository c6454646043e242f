/*
 * Builds an AnimalHouseSpeedUpRequest named "beeforce", copies mapId and money2 into it unchanged
 * and hands it to the base.
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/BeeSpeedUpOperation.h"

#include <memory>

BeeSpeedUpOperation::BeeSpeedUpOperation(std::int32_t mapId, std::int32_t money2)
{
    auto request = std::make_shared<Request>("beeforce");
    request->AreaId = mapId;
    request->Money2 = money2;
    SetRequestObject(request);
}
