/*
 * Wraps the id in an IdRequest under the command name "buffactivation".
 */
#include "Network/Queries/Operations/Api/Buffs/BuffActivateOperation.h"

#include <memory>

BuffActivateOperation::BuffActivateOperation(std::int32_t id)
{
    SetRequestObject(std::make_shared<Request>("buffactivation", id));
}
