#pragma once
// The race reward commands: the caller's skip and item texts, each left out when
// not given.

#include "Network/Queries/BaseApiRequest.h"

#include <optional>
#include <string>

struct RacingRewardRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::optional<std::string> Skip;
    std::optional<std::string> Items;
};

ENGINE_JSON_RECORD(RacingRewardRequest);
