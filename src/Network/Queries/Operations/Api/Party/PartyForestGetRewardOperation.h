/*
 * Declares a request for one cell and the operation that fills it from party, column and row.
 */
#pragma once
// Takes the reward of a party forest cell.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct PartyForestGetRewardRequest : BaseApiRequest {
    PartyForestGetRewardRequest() : BaseApiRequest("party_forest_map_reward") {}
    engine::json::Value Write() const override;

    std::int32_t PartyId = 0;
    // Sent as "c" and left out for column 0.
    std::int32_t Column = 0;
    // Sent as "r" and left out for row 0.
    std::int32_t Row = 0;
};

ENGINE_JSON_RECORD(PartyForestGetRewardRequest);

class PartyForestGetRewardOperation : public BaseApiOperation<PartyForestGetRewardRequest> {
public:
    using Request = PartyForestGetRewardRequest;

    PartyForestGetRewardOperation(std::int32_t partyId, std::int32_t column, std::int32_t row);
};
