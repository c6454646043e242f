/*
 * Sends the item's id in the shared id request under scarfind.
 */
#include "Network/Queries/Operations/Api/Delivery/DeliveryFindOperation.h"

#include <memory>

DeliveryFindOperation::DeliveryFindOperation(std::int32_t itemId)
{
    SetRequestObject(std::make_shared<Request>("scarfind", itemId));
}
