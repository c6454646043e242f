/*
 * Needs no fields beyond the common ones, so it uses the base request with the action "marathon"
 * and adds the advert options.
 */
#include "Network/Queries/Operations/Api/Marathon/MarathonGetRewardOperation.h"

#include <memory>

MarathonGetRewardOperation::MarathonGetRewardOperation(const AdOptions* adOptions)
{
    auto request = std::make_shared<BaseApiRequest>("marathon");
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
