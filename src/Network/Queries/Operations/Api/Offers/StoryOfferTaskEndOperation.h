/*
 * Declares a request that names a task inside an offer, with the operation that fills both ids.
 */
#pragma once
// Completes a task of a story offer.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct StoryOfferTaskEndRequest : BaseApiRequest {
    StoryOfferTaskEndRequest() : BaseApiRequest("story_action_task_end") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    // In the JSON, task id 0 cannot be told from an unset one, since both are left out.
    std::int32_t TaskId = 0;
};

ENGINE_JSON_RECORD(StoryOfferTaskEndRequest);

class StoryOfferTaskEndOperation : public BaseApiOperation<StoryOfferTaskEndRequest> {
public:
    using Request = StoryOfferTaskEndRequest;

    StoryOfferTaskEndOperation(std::int32_t offerId, std::int32_t taskId);
};
