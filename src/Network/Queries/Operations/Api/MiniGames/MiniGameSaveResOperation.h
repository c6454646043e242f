/*
 * The constructor takes no score or result, just the game type that prefixes the command.
 */
#pragma once
// Saves a mini-game's competition result.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class MiniGameSaveResOperation : public BaseApiOperation<BaseApiRequest> {
public:
    explicit MiniGameSaveResOperation(const std::string& mainGameType);
};
