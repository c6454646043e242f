/*
 * Declares the request, with its action name fixed by the constructor, and the operation that
 * fills in the slot; the slot id is the one value a caller supplies.
 */
#pragma once
// Completes (sells) the postman order of a slot.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct EstatePostmanOrderEndRequest : BaseApiRequest {
    EstatePostmanOrderEndRequest() : BaseApiRequest("estate2_order_end") {}
    engine::json::Value Write() const override;

    std::int32_t SlotId = 0;
};

ENGINE_JSON_RECORD(EstatePostmanOrderEndRequest);

class EstatePostmanOrderEndOperation : public BaseApiOperation<EstatePostmanOrderEndRequest> {
public:
    using Request = EstatePostmanOrderEndRequest;

    explicit EstatePostmanOrderEndOperation(std::int32_t slotId);
};
