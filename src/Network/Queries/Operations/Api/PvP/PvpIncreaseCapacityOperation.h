/*
 * Pairs a request fixed to the "fairaddcpct" action with the operation that carries it, both
 * taking the contest type and K as plain integers.
 */
#pragma once
// Enlarges the contest airship by the contest model's add-slot step.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct PvpIncreaseCapacityRequest : BaseApiRequest {
    PvpIncreaseCapacityRequest() : BaseApiRequest("fairaddcpct") {}
    // Virtual, so a request held as its base type still uses this type's own writer.
    engine::json::Value Write() const override;

    std::int32_t PvpType = 0;
    std::int32_t K = 0;
};

ENGINE_JSON_RECORD(PvpIncreaseCapacityRequest);

class PvpIncreaseCapacityOperation : public BaseApiOperation<PvpIncreaseCapacityRequest> {
public:
    using Request = PvpIncreaseCapacityRequest;

    PvpIncreaseCapacityOperation(std::int32_t pvpType, std::int32_t k);
};
