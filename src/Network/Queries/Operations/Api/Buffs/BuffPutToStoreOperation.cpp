/*
 * Wraps the id in an IdRequest named "buffputstore", without naming a place.
 */
#include "Network/Queries/Operations/Api/Buffs/BuffPutToStoreOperation.h"

#include <memory>

BuffPutToStoreOperation::BuffPutToStoreOperation(std::int32_t id)
{
    SetRequestObject(std::make_shared<Request>("buffputstore", id));
}
