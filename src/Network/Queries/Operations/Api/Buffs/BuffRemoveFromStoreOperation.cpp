/*
 * Wraps the id in an IdRequest named "buffstoretrash", the name RemoveFromStoreOperation also
 * uses.
 */
#include "Network/Queries/Operations/Api/Buffs/BuffRemoveFromStoreOperation.h"

#include <memory>

BuffRemoveFromStoreOperation::BuffRemoveFromStoreOperation(std::int32_t id)
{
    SetRequestObject(std::make_shared<Request>("buffstoretrash", id));
}
