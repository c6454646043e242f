#pragma once
// Takes a pass threshold reward of the premium or the free track; an id of 0 or
// less sends neither.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <string>

struct MiniGameThresholdRewardRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t PremiumThresholdId = 0;
    std::int32_t ThresholdId = 0;
};

ENGINE_JSON_RECORD(MiniGameThresholdRewardRequest);

class MiniGameThresholdRewardOperation : public BaseApiOperation<MiniGameThresholdRewardRequest> {
public:
    using Request = MiniGameThresholdRewardRequest;

    MiniGameThresholdRewardOperation(const std::string& mainGameType, std::int32_t thresholdId, bool isPremium);
};
