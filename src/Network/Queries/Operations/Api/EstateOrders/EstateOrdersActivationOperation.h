/*
 * Declares the request, whose constructor fixes the action name, and the operation that fills it;
 * the slot id is the one value a caller supplies.
 */
#pragma once
// Activates an estate order slot.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct EstateOrdersActivationRequest : BaseApiRequest {
    EstateOrdersActivationRequest() : BaseApiRequest("estate_order_activation") {}
    engine::json::Value Write() const override;

    std::int32_t Slot = 0;
};

ENGINE_JSON_RECORD(EstateOrdersActivationRequest);

class EstateOrdersActivationOperation : public BaseApiOperation<EstateOrdersActivationRequest> {
public:
    using Request = EstateOrdersActivationRequest;

    explicit EstateOrdersActivationOperation(std::int32_t slotId);
};
