/*
 * The request names a chest by group and day under a fixed action; the operation fills both from
 * its constructor, and the codec declared between them writes the JSON.
 */
#pragma once
// Takes a chest of the weekly marathon.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct Marathon2GetChestRewardRequest : BaseApiRequest {
    Marathon2GetChestRewardRequest() : BaseApiRequest("marathon_days") {}
    engine::json::Value Write() const override;

    std::int32_t Group = 0;
    std::int32_t Day = 0;
};

ENGINE_JSON_RECORD(Marathon2GetChestRewardRequest);

class Marathon2GetChestRewardOperation : public BaseApiOperation<Marathon2GetChestRewardRequest> {
public:
    using Request = Marathon2GetChestRewardRequest;

    Marathon2GetChestRewardOperation(std::int32_t group, std::int32_t day);
};
