/*
 * Builds an AnimalHouseSpeedUpRequest named "dogsforce", filling both the area and Money2 before
 * the base receives it.
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/DogsSpeedUpOperation.h"

#include <memory>

DogsSpeedUpOperation::DogsSpeedUpOperation(std::int32_t mapId, std::int32_t money2)
{
    auto request = std::make_shared<Request>("dogsforce");
    request->AreaId = mapId;
    request->Money2 = money2;
    SetRequestObject(request);
}
