#pragma once
// Speeds a contract up with a boost (ticket) item.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>
#include <optional>

struct ContractSpeedupByBoostRequest : BaseApiRequest {
    ContractSpeedupByBoostRequest() : BaseApiRequest("contrspeedup") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
    std::int32_t SlotId = 0;
    // The boost item used, when there is one.
    std::optional<std::int32_t> TicketId;
    // 1 during a tutorial.
    std::optional<std::int32_t> Tutor;
};

ENGINE_JSON_RECORD(ContractSpeedupByBoostRequest);

class ContractSpeedupByBoostOperation : public BaseApiOperation<ContractSpeedupByBoostRequest> {
public:
    using Request = ContractSpeedupByBoostRequest;

    ContractSpeedupByBoostOperation(std::int32_t map_id, std::int32_t object_id, std::int32_t slotId, bool isTutor,
        std::optional<std::int32_t> ticketItemId);
};
