#pragma once
// The idol beyond the pass's last row: the stars that earn one idol reward and
// the idol rewards earned and not yet taken, oldest first.

#include "Network/Queries/ServerObjects/Offers/Party/BattlePassReward.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <vector>

struct BattlePassIdol {
    // The server's own count; the client does not read it.
    std::int32_t Progress = 0;
    std::int32_t Max = 0;
    std::vector<BattlePassReward> Rewards;
};

ENGINE_JSON_RECORD(BattlePassIdol);
