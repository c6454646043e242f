/*
 * Pairs the "story_action_stage" request with its operation, which takes the offer id first and
 * the stage second.
 */
#pragma once
// Sends the party stage reached.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct SendStageRequest : BaseApiRequest {
    SendStageRequest() : BaseApiRequest("story_action_stage") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    std::int32_t Stage = 0;
};

ENGINE_JSON_RECORD(SendStageRequest);

class SendStageOperation : public BaseApiOperation<SendStageRequest> {
public:
    using Request = SendStageRequest;

    // Both arguments are plain integers, so swapping them still compiles.
    SendStageOperation(std::int32_t offerId, std::int32_t stage);
};
