/*
 * Wraps the slot id in an IdRequest for the "carorderdel2" command.
 */
#include "Network/Queries/Operations/Api/Orders/CarOrderRemoveOperation.h"

#include <memory>

CarOrderRemoveOperation::CarOrderRemoveOperation(std::int32_t slotId)
{
    SetRequestObject(std::make_shared<Request>("carorderdel2", slotId));
}
