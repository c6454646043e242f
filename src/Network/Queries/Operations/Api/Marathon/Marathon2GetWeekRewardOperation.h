/*
 * Holds the week and day of the reward in a request with its own action name, apart from the chest
 * request; the operation's constructor fills both before handing it on.
 */
#pragma once
// Takes a week reward of the weekly marathon.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct Marathon2GetWeekRewardRequest : BaseApiRequest {
    Marathon2GetWeekRewardRequest() : BaseApiRequest("marathon_week") {}
    engine::json::Value Write() const override;

    std::int32_t Week = 0;
    std::int32_t Day = 0;
};

ENGINE_JSON_RECORD(Marathon2GetWeekRewardRequest);

class Marathon2GetWeekRewardOperation : public BaseApiOperation<Marathon2GetWeekRewardRequest> {
public:
    using Request = Marathon2GetWeekRewardRequest;

    Marathon2GetWeekRewardOperation(std::int32_t week, std::int32_t day);
};
