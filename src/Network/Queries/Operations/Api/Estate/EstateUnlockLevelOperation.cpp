/*
 * Fills the shared unlock-level request under this estate's action and hands it to the base
 * operation once the fields are set.
 */
#include "Network/Queries/Operations/Api/Estate/EstateUnlockLevelOperation.h"

#include <memory>

EstateUnlockLevelOperation::EstateUnlockLevelOperation(std::int32_t entityId, std::int32_t level, std::int32_t areaId)
{
    auto request = std::make_shared<Request>("estate_unlock_level");
    request->EntityId = entityId;
    request->Level = level;
    request->AreaId = areaId;
    SetRequestObject(request);
}
