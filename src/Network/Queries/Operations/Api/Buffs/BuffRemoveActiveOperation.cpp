/*
 * Wraps the buff item id in an IdRequest under the command name "buffactivetrash".
 */
#include "Network/Queries/Operations/Api/Buffs/BuffRemoveActiveOperation.h"

#include <memory>

BuffRemoveActiveOperation::BuffRemoveActiveOperation(std::int32_t buffItemId)
{
    SetRequestObject(std::make_shared<Request>("buffactivetrash", buffItemId));
}
