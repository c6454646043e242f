/*
 * Prepares a bare BaseApiRequest under the action "estate_order_reward", adding no fields.
 */
#include "Network/Queries/Operations/Api/EstateOrders/EstateOrdersRewardOperation.h"

#include <memory>

EstateOrdersRewardOperation::EstateOrdersRewardOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("estate_order_reward"));
}
