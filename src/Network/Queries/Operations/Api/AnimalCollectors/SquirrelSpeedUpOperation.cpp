/*
 * Builds an AnimalHouseSpeedUpRequest named "squirrelsforce", with the area and Money2 taken as
 * given, and hands it to the base.
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/SquirrelSpeedUpOperation.h"

#include <memory>

SquirrelSpeedUpOperation::SquirrelSpeedUpOperation(std::int32_t mapId, std::int32_t money2)
{
    auto request = std::make_shared<Request>("squirrelsforce");
    request->AreaId = mapId;
    request->Money2 = money2;
    SetRequestObject(request);
}
