/*
 * Wraps the id in an IdRequest named "buffstoretrash", exactly as BuffRemoveFromStoreOperation
 * does.
 */
#include "Network/Queries/Operations/Api/Buffs/RemoveFromStoreOperation.h"

#include <memory>

RemoveFromStoreOperation::RemoveFromStoreOperation(std::int32_t id)
{
    SetRequestObject(std::make_shared<Request>("buffstoretrash", id));
}
