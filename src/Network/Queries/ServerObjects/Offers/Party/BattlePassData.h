#pragma once
// The party pass as the party record sends it ("battlepass"): the row
// thresholds, each row's free and premium reward, the pass stars, the rows
// taken and the idol. Every key is optional; "stars" rebuilds the rows.

#include "Network/Queries/ServerObjects/Offers/Party/BattlePassIdol.h"
#include "Network/Queries/ServerObjects/Offers/Party/BattlePassReward.h"

#include "engine/json/Mapper.h"

#include <cstdint>
#include <optional>
#include <vector>

struct BattlePassData {
    std::optional<std::vector<std::int32_t>> Stages;
    std::optional<std::vector<BattlePassReward>> Rewards;
    std::optional<std::vector<BattlePassReward>> PremiumRewards;
    std::optional<std::int32_t> Stars;
    std::optional<std::vector<std::int32_t>> TakenRewards;
    std::optional<std::vector<std::int32_t>> TakenPremiumRewards;
    std::optional<BattlePassIdol> Idol;
};

ENGINE_JSON_RECORD(BattlePassData);
