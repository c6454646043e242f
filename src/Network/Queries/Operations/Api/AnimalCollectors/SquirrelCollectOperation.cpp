/*
 * Builds an AnimalHouseRequest named "squirrelspeanuts", with the plural "squirrels" that
 * "squirrelbuy" lacks, for the area in mapId.
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/SquirrelCollectOperation.h"

#include <memory>

SquirrelCollectOperation::SquirrelCollectOperation(std::int32_t mapId)
{
    auto request = std::make_shared<Request>("squirrelspeanuts");
    request->AreaId = mapId;
    SetRequestObject(request);
}
