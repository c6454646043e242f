/*
 * Fills the state request for one object under estate2_set_state; the area id comes last in the
 * parameters, after object and state.
 */
#include "Network/Queries/Operations/Api/Estate/Estate2SetInteractiveStateOperation.h"

#include <memory>

Estate2SetInteractiveStateOperation::Estate2SetInteractiveStateOperation(std::int32_t objectId, std::int32_t state,
    std::int32_t areaId)
{
    auto request = std::make_shared<Request>("estate2_set_state");
    request->ObjectId = objectId;
    request->State = state;
    request->AreaId = areaId;
    SetRequestObject(request);
}
