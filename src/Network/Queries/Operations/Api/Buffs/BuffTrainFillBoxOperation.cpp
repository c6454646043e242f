/*
 * Wraps the buff item id in an IdRequest under the command name "buffuse".
 */
#include "Network/Queries/Operations/Api/Buffs/BuffTrainFillBoxOperation.h"

#include <memory>

BuffTrainFillBoxOperation::BuffTrainFillBoxOperation(std::int32_t buffItemId)
{
    SetRequestObject(std::make_shared<Request>("buffuse", buffItemId));
}
