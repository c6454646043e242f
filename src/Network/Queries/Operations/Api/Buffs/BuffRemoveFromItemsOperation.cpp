/*
 * Wraps the id in an IdRequest named "bufftrash", distinct from "buffstoretrash" for the store.
 */
#include "Network/Queries/Operations/Api/Buffs/BuffRemoveFromItemsOperation.h"

#include <memory>

BuffRemoveFromItemsOperation::BuffRemoveFromItemsOperation(std::int32_t id)
{
    SetRequestObject(std::make_shared<Request>("bufftrash", id));
}
