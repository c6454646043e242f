/*
 * Fills the shared unlock-level request under the second estate's action, then hands it to the
 * base operation once the fields are set.
 */
#include "Network/Queries/Operations/Api/Estate/Estate2UnlockLevelOperation.h"

#include <memory>

Estate2UnlockLevelOperation::Estate2UnlockLevelOperation(std::int32_t entityId, std::int32_t level, std::int32_t areaId)
{
    auto request = std::make_shared<Request>("estate2_unlock_level");
    request->EntityId = entityId;
    request->Level = level;
    request->AreaId = areaId;
    SetRequestObject(request);
}
