/*
 * Declares the reward request and its operation; one threshold id is all that the caller gives.
 */
#pragma once
// Takes a threshold reward of the second estate's pass.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct Estate2BattlePathGetRewardRequest : BaseApiRequest {
    Estate2BattlePathGetRewardRequest() : BaseApiRequest("estate2_battlepass") {}
    engine::json::Value Write() const override;

    std::int32_t ThresholdId = 0;
};

ENGINE_JSON_RECORD(Estate2BattlePathGetRewardRequest);

class Estate2BattlePathGetReward : public BaseApiOperation<Estate2BattlePathGetRewardRequest> {
public:
    using Request = Estate2BattlePathGetRewardRequest;

    // Being explicit, it keeps a bare integer from turning into an operation by itself.
    explicit Estate2BattlePathGetReward(std::int32_t threshold);
};
