#pragma once
// Takes party pass rewards: one threshold of the free ("tid") or the premium
// ("ptid") track, or all of them when neither is given.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>

struct PartyPremiumPassTakeRewardRequest : BaseApiRequest {
    PartyPremiumPassTakeRewardRequest() : BaseApiRequest("story_action_battlepass") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    std::optional<std::int32_t> ThresholdId;
    std::optional<std::int32_t> PremiumThresholdId;
};

ENGINE_JSON_RECORD(PartyPremiumPassTakeRewardRequest);

class PartyPremiumPassTakeRewardOperation : public BaseApiOperation<PartyPremiumPassTakeRewardRequest> {
public:
    using Request = PartyPremiumPassTakeRewardRequest;

    PartyPremiumPassTakeRewardOperation(std::int32_t id, std::optional<std::int32_t> tid,
        std::optional<std::int32_t> ptid);
};
