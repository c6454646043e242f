/*
 * Forms the action as the game type plus "_free", so "abc" gives "abc_free", and adds the advert
 * options.
 */
#include "Network/Queries/Operations/Api/MiniGames/MiniGameGetFreeRewardOperation.h"

#include <memory>

MiniGameGetFreeRewardOperation::MiniGameGetFreeRewardOperation(const std::string& mainGameType,
    const AdOptions* adOptions)
{
    auto request = std::make_shared<BaseApiRequest>(mainGameType + "_free");
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
