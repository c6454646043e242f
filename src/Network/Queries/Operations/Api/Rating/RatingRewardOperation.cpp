/*
 * Passes a bare base request with the action "inforatings" and no parameters.
 */
#include "Network/Queries/Operations/Api/Rating/RatingRewardOperation.h"

#include <memory>

RatingRewardOperation::RatingRewardOperation()
{
    SetRequestObject(std::make_shared<BaseApiRequest>("inforatings"));
}
