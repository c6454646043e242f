/*
 * Pairs the "fairrwrd" request with its operation, which takes the contest type from the caller.
 */
#pragma once
// Takes the contest prize of the player's contest type.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct PvpGetPrizeRequest : BaseApiRequest {
    PvpGetPrizeRequest() : BaseApiRequest("fairrwrd") {}
    engine::json::Value Write() const override;

    // The mapping omits this at 0, so 0 cannot be told from an unset type.
    std::int32_t PvpType = 0;
};

ENGINE_JSON_RECORD(PvpGetPrizeRequest);

class PvpGetPrizeOperation : public BaseApiOperation<PvpGetPrizeRequest> {
public:
    using Request = PvpGetPrizeRequest;

    explicit PvpGetPrizeOperation(std::int32_t pvpType);
};
