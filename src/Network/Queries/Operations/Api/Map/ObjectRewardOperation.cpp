/*
 * Fills the shared area-and-object request under the action "objreward" and passes it to the base
 * operation.
 */
#include "Network/Queries/Operations/Api/Map/ObjectRewardOperation.h"

#include <memory>

ObjectRewardOperation::ObjectRewardOperation(std::int32_t areaId, std::int32_t objectId)
{
    auto request = std::make_shared<Request>("objreward");
    request->AreaId = areaId;
    request->ObjectId = objectId;
    SetRequestObject(request);
}
