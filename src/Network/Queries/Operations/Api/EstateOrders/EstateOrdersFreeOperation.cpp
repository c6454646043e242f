/*
 * Prepares a bare BaseApiRequest under the action "estate_order_free", adding no fields.
 */
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersFreeOperation.h"

#include <memory>

EstateOrdersFreeOperation::EstateOrdersFreeOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("estate_order_free"));
}
