/*
 * Sends the order reward action on a plain BaseApiRequest, after applying the advert options to
 * it.
 */
#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderTakeRewardOperation.h"

#include <memory>

EstatePostmanOrderTakeRewardOperation::EstatePostmanOrderTakeRewardOperation(const AdOptions* adOptions)
{
    auto request = std::make_shared<BaseApiRequest>("estate2_order_reward");
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
