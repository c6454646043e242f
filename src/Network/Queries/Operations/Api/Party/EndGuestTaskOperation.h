/*
 * Declares the request that addresses a sub-task by offer, task and sub-task id, and the operation
 * that fills it.
 */
#pragma once
// Completes a sub-task of a party guest.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct EndGuestTaskRequest : BaseApiRequest {
    EndGuestTaskRequest() : BaseApiRequest("story_action_subtask_end") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    // Set from the constructor's guestTaskId and sent as "task".
    std::int32_t TaskId = 0;
    std::int32_t SubTaskId = 0;
};

ENGINE_JSON_RECORD(EndGuestTaskRequest);

class EndGuestTaskOperation : public BaseApiOperation<EndGuestTaskRequest> {
public:
    using Request = EndGuestTaskRequest;

    EndGuestTaskOperation(std::int32_t offerId, std::int32_t guestTaskId, std::int32_t subTaskId);
};
