/*
 * Needs no record of its own, because the game type travels inside the command name.
 */
#pragma once
// Takes a mini-game's rating reward.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class MiniGameRatingRewardOperation : public BaseApiOperation<BaseApiRequest> {
public:
    explicit MiniGameRatingRewardOperation(const std::string& mainGameType);
};
