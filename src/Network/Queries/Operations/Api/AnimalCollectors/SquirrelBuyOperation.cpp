/*
 * Builds an AnimalHouseRequest named "squirrelbuy", singular unlike the other squirrel commands,
 * for the area in mapId.
 */
#include "Network/Queries/Operations/Api/AnimalCollectors/SquirrelBuyOperation.h"

#include <memory>

SquirrelBuyOperation::SquirrelBuyOperation(std::int32_t mapId)
{
    auto request = std::make_shared<Request>("squirrelbuy");
    request->AreaId = mapId;
    SetRequestObject(request);
}
