/*
 * Couples the "cmmntraceinit" action with the two ids that an entry carries, the schedule and the
 * animal.
 */
#pragma once
// Enters the community race with a racing animal.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct RacingInitRequest : BaseApiRequest {
    RacingInitRequest() : BaseApiRequest("cmmntraceinit") {}
    engine::json::Value Write() const override;

    std::int32_t ScheduleId = 0;
    std::int32_t AnimalId = 0;
};

ENGINE_JSON_RECORD(RacingInitRequest);

class RacingInitOperation : public BaseApiOperation<RacingInitRequest> {
public:
    using Request = RacingInitRequest;

    // Both arguments are plain integers, so swapping them still compiles; the schedule id comes
    // first.
    RacingInitOperation(std::int32_t sid, std::int32_t aid);
};
