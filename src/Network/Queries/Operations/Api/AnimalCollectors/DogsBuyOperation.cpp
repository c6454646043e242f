/*
 * Builds an AnimalHouseRequest named "dogsbuy" for the area in mapId and hands it to the base.
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/DogsBuyOperation.h"

#include <memory>

DogsBuyOperation::DogsBuyOperation(std::int32_t mapId)
{
    auto request = std::make_shared<Request>("dogsbuy");
    request->AreaId = mapId;
    SetRequestObject(request);
}
