/*
 * Sends "trainorderrwrd" as a plain base request whose only additions are the common advert
 * fields.
 */
#include "Network/Queries/Operations/Api/Train/TrainGetRewardOperation.h"

#include <memory>

TrainGetRewardOperation::TrainGetRewardOperation(const AdOptions* adOptions)
{
    auto request = std::make_shared<BaseApiRequest>("trainorderrwrd");
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
