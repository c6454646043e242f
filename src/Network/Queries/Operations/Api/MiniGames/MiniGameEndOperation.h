/*
 * The game type is part of the action name, so one class can serve several games.
 */
#pragma once
// Ends a mini-game event.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

class MiniGameEndOperation : public BaseApiOperation<BaseApiRequest> {
public:
    explicit MiniGameEndOperation(const std::string& mainGameType);
};
