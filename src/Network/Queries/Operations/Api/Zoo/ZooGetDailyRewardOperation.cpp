/*
 * Sends "zoodayrwrd" with the given id in the shared zoo request.
 */
#include "Network/Queries/Operations/Api/Zoo/ZooGetDailyRewardOperation.h"

#include <memory>

ZooGetDailyRewardOperation::ZooGetDailyRewardOperation(std::int32_t id)
{
    auto request = std::make_shared<Request>("zoodayrwrd");
    request->Id = id;
    SetRequestObject(request);
}
