/*
 * Returns true once the trip to the train is requested, without waiting for the tap.
 */
#include "User/EstateOrders/UserEstateJSONTrainOrder.h"

bool UserEstateJSONTrainOrder::GetStarted()
{
    GoHomeAndClick(EstateOrderStarts::HomeObject::Train);
    return true;
}
