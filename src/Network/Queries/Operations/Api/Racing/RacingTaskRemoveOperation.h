/*
 * Lets one operation serve both kinds of race, since the request takes its action from the caller
 * instead of fixing it.
 */
#pragma once
// Drops a race task: "cmmnttskgldel" for a task of the global race, else
// "cmmnttskdel".

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskData.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>
#include <string>

struct RacingTaskRemoveRequest : BaseApiRequest {
    using BaseApiRequest::BaseApiRequest;
    engine::json::Value Write() const override;

    std::int32_t TaskId = 0;
    // Stays none unless the task is a relay task, and the key is then left out.
    std::optional<std::string> UniqueId;
};

ENGINE_JSON_RECORD(RacingTaskRemoveRequest);

class RacingTaskRemoveOperation : public BaseApiOperation<RacingTaskRemoveRequest> {
public:
    using Request = RacingTaskRemoveRequest;

    RacingTaskRemoveOperation(const RacingTaskData& task, bool isGlobal);
};
