/*
 * Prepares a bare BaseApiRequest under the action "estate_order_end", adding no fields.
 */
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersEndOperation.h"

#include <memory>

EstateOrdersEndOperation::EstateOrdersEndOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("estate_order_end"));
}
