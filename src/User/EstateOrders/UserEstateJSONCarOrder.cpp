/*
 * Returns true once the trip to the order board is requested, without waiting for the tap.
 */
#include "User/EstateOrders/UserEstateJSONCarOrder.h"

bool UserEstateJSONCarOrder::GetStarted()
{
    GoHomeAndClick(EstateOrderStarts::HomeObject::OrdersBoard);
    return true;
}
