/*
 * Pairs a request that fixes the command name with an operation that fills it; callers need only
 * construct the operation with a map id.
 */
#pragma once
// Starts a submarine run on one map.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct SubmarineMapStartRequest : BaseApiRequest {
    SubmarineMapStartRequest() : BaseApiRequest("submarine_map_start") {}
    engine::json::Value Write() const override;

    // Stays 0 until the operation's constructor sets it, and 0 is not sent.
    std::int32_t MapId = 0;
};

ENGINE_JSON_RECORD(SubmarineMapStartRequest);

class SubmarineMapStartOperation : public BaseApiOperation<SubmarineMapStartRequest> {
public:
    using Request = SubmarineMapStartRequest;

    explicit SubmarineMapStartOperation(std::int32_t mapId);
};
