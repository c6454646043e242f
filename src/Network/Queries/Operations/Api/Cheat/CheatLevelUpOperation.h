#pragma once
// Raises the player's level (test tool); nothing in the game sends it. A
// command without keys of its own posts a plain BaseApiRequest.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

class CheatLevelUpOperation : public BaseApiOperation<BaseApiRequest> {
public:
    CheatLevelUpOperation();
};
