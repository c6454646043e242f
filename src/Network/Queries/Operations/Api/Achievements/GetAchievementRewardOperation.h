#pragma once
// Takes the reward of an achievement rank: the rank's catalogue id and its
// achievement's id.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct GetAchievementRewardRequest : BaseApiRequest {
    GetAchievementRewardRequest() : BaseApiRequest("achievrwrd") {}
    engine::json::Value Write() const override;

    std::int32_t RankId = 0;
    std::int32_t AchievementId = 0;
};

ENGINE_JSON_RECORD(GetAchievementRewardRequest);

class GetAchievementRewardOperation : public BaseApiOperation<GetAchievementRewardRequest> {
public:
    using Request = GetAchievementRewardRequest;

    GetAchievementRewardOperation(std::int32_t rankId, std::int32_t achievementId, const AdOptions* adOptions);
};
