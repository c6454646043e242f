/*
 * Sends the offer's id in the shared id request under scarbuyit.
 */
#include "Network/Queries/Operations/Api/Delivery/DeliveryBuyOperation.h"

#include <memory>

DeliveryBuyOperation::DeliveryBuyOperation(std::int32_t id)
{
    SetRequestObject(std::make_shared<Request>("scarbuyit", id));
}
