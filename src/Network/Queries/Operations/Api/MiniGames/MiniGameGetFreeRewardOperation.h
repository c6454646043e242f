#pragma once
// Takes a mini-game's free item, for a watched advert when one is given.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class MiniGameGetFreeRewardOperation : public BaseApiOperation<BaseApiRequest> {
public:
    MiniGameGetFreeRewardOperation(const std::string& mainGameType, const AdOptions* adOptions);
};
