#pragma once
// Asks for the race reward to be mixed again.

#include "Network/Queries/Operations/Api/Racing/RacingRewardRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <optional>
#include <string>

class RacingMixRewardOperation : public BaseApiOperation<RacingRewardRequest> {
public:
    using Request = RacingRewardRequest;

    explicit RacingMixRewardOperation(std::optional<std::string> skip = std::nullopt,
        std::optional<std::string> its = std::nullopt);
};
