/*
 * Gives the threshold reward its own "cmmntrwrdthr" request, which holds items but no skip text,
 * unlike the shared race reward request.
 */
#pragma once
// Takes a race threshold reward for the race model's threshold items.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <optional>
#include <string>

struct RacingGetThresholdRewardRequest : BaseApiRequest {
    RacingGetThresholdRewardRequest() : BaseApiRequest("cmmntrwrdthr") {}
    engine::json::Value Write() const override;

    std::optional<std::string> Items;
};

ENGINE_JSON_RECORD(RacingGetThresholdRewardRequest);

class RacingGetThresholdRewardOperation : public BaseApiOperation<RacingGetThresholdRewardRequest> {
public:
    using Request = RacingGetThresholdRewardRequest;

    // There is no default here: a caller without items has to pass none on purpose.
    explicit RacingGetThresholdRewardOperation(std::optional<std::string> its);
};
