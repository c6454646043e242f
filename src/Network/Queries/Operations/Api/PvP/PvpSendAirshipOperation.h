/*
 * Ties the "fairgoodssend" action to a contest type and a list of goods, which the operation's
 * constructor turns into the request object.
 */
#pragma once
// Sends goods with the contest airship.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"
#include "Network/Queries/ServerObjects/PvP/OrderCount.h"

#include <cstdint>
#include <optional>
#include <vector>

struct PvpSendAirshipRequest : BaseApiRequest {
    PvpSendAirshipRequest() : BaseApiRequest("fairgoodssend") {}
    engine::json::Value Write() const override;

    std::int32_t PvpType = 0;
    // None until the constructor assigns it, which differs from a list with no entries.
    std::optional<std::vector<OrderCount>> Goods;
};

ENGINE_JSON_RECORD(PvpSendAirshipRequest);

class PvpSendAirshipOperation : public BaseApiOperation<PvpSendAirshipRequest> {
public:
    using Request = PvpSendAirshipRequest;

    PvpSendAirshipOperation(std::vector<OrderCount> items, std::int32_t pvpType);
};
