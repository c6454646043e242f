/*
 * Holds the "cmmnttskup" command: the task id, both ways to pay and, for relay tasks, the unique
 * id, filled in by the operation's constructor.
 */
#pragma once
// Speeds a race task up for crystals or a ticket.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskData.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>
#include <string>

struct RacingTaskSpeeupRequest : BaseApiRequest {
    RacingTaskSpeeupRequest() : BaseApiRequest("cmmnttskup") {}
    engine::json::Value Write() const override;

    std::int32_t TaskId = 0;
    std::int32_t Money2 = 0;
    // Set to 1 or 0 from a flag; it is not a number of tickets.
    std::int32_t Ticket = 0;
    std::optional<std::string> UniqueId;
};

ENGINE_JSON_RECORD(RacingTaskSpeeupRequest);

class RacingTaskSpeeupOperation : public BaseApiOperation<RacingTaskSpeeupRequest> {
public:
    using Request = RacingTaskSpeeupRequest;

    RacingTaskSpeeupOperation(const RacingTaskData& task, std::int32_t money2, bool forTicket);
};
