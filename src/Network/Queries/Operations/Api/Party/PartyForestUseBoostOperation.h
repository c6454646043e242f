/*
 * Declares the request for applying a tool to one cell, and the operation whose constructor fills
 * it.
 */
#pragma once
// Uses a tool on a party forest cell.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct PartyForestUseBoostRequest : BaseApiRequest {
    // The command name says "clean", and the tool used is told apart only by the Tool field.
    PartyForestUseBoostRequest() : BaseApiRequest("party_forest_map_clean") {}
    engine::json::Value Write() const override;

    std::int32_t PartyId = 0;
    std::int32_t Column = 0;
    std::int32_t Row = 0;
    std::int32_t Tool = 0;
};

ENGINE_JSON_RECORD(PartyForestUseBoostRequest);

class PartyForestUseBoostOperation : public BaseApiOperation<PartyForestUseBoostRequest> {
public:
    using Request = PartyForestUseBoostRequest;

    PartyForestUseBoostOperation(std::int32_t partyId, std::int32_t column, std::int32_t row, std::int32_t itemId);
};
