/*
 * Fills the shared set-state request under this estate's action and hands it to the base
 * operation; the state number is passed on unchecked.
 */
#include "Network/Queries/Operations/Api/Estate/EstateSetInteractiveStateOperation.h"

#include <memory>

EstateSetInteractiveStateOperation::EstateSetInteractiveStateOperation(std::int32_t objectId, std::int32_t state,
    std::int32_t areaId)
{
    auto request = std::make_shared<Request>("estate_set_state");
    request->ObjectId = objectId;
    request->State = state;
    request->AreaId = areaId;
    SetRequestObject(request);
}
