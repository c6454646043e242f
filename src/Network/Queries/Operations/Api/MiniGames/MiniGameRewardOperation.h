/*
 * Binds the operation to the base request, since the command name alone identifies the mini-game.
 */
#pragma once
// Takes a mini-game's room reward.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class MiniGameRewardOperation : public BaseApiOperation<BaseApiRequest> {
public:
    explicit MiniGameRewardOperation(const std::string& mainGameType);
};
