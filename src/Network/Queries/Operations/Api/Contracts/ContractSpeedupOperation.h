/*
 * Holds the price of finishing next to the ids of the contract's slot, so crystals and ticket
 * travel in one flat record.
 */
#pragma once
// Finishes a running contract at once.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct ContractSpeedupRequest : BaseApiRequest {
    ContractSpeedupRequest() : BaseApiRequest("contrendforce") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
    std::int32_t SlotId = 0;
    // Crystals paid.
    std::int32_t Money2 = 0;
    // 1 when a ticket pays, otherwise 0, which the mapping leaves out.
    std::int32_t Ticket = 0;
};

ENGINE_JSON_RECORD(ContractSpeedupRequest);

class ContractSpeedupOperation : public BaseApiOperation<ContractSpeedupRequest> {
public:
    using Request = ContractSpeedupRequest;

    ContractSpeedupOperation(std::int32_t map_id, std::int32_t object_id, std::int32_t slotId, std::int32_t count,
        bool byTicket);
};
