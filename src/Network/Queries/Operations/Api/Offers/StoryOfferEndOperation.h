/*
 * Declares a request with a fixed command name and the operation that creates and fills it.
 */
#pragma once
// Ends a story offer.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct StoryOfferEndRequest : BaseApiRequest {
    StoryOfferEndRequest() : BaseApiRequest("story_action_end") {}
    engine::json::Value Write() const override;

    // 0 is the default and is not written to the JSON.
    std::int32_t OfferId = 0;
};

ENGINE_JSON_RECORD(StoryOfferEndRequest);

class StoryOfferEndOperation : public BaseApiOperation<StoryOfferEndRequest> {
public:
    using Request = StoryOfferEndRequest;

    explicit StoryOfferEndOperation(std::int32_t offerId);
};
