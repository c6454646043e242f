/*
 * Points to the contract by its area, building and slot, with no contract id.
 */
#pragma once
// Cancels the contract in a slot.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct RemoveContractRequest : BaseApiRequest {
    RemoveContractRequest() : BaseApiRequest("contrdel") {}
    engine::json::Value Write() const override;

    std::int32_t AreaId = 0;
    std::int32_t ObjectId = 0;
    std::int32_t SlotId = 0;
};

ENGINE_JSON_RECORD(RemoveContractRequest);

class RemoveContractOperation : public BaseApiOperation<RemoveContractRequest> {
public:
    using Request = RemoveContractRequest;

    // Takes map, object, slot in that order; the compiler can't catch swapped ids, as they share
    // one type.
    RemoveContractOperation(std::int32_t map_id, std::int32_t object_id, std::int32_t slotId);
};
