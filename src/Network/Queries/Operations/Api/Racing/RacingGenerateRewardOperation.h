/*
 * Shares its request type with the operation that mixes the reward.
 */
#pragma once
// Asks the server to generate the race reward.

#include "Network/Queries/Operations/Api/Racing/RacingRewardRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <optional>
#include <string>

class RacingGenerateRewardOperation : public BaseApiOperation<RacingRewardRequest> {
public:
    using Request = RacingRewardRequest;

    // Both texts default to none, so the reward can be asked for without arguments.
    explicit RacingGenerateRewardOperation(std::optional<std::string> skip = std::nullopt,
        std::optional<std::string> its = std::nullopt);
};
