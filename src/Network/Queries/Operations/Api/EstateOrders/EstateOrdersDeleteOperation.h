#pragma once
// Deletes an estate order. Neither slot 0 nor a negative slot sends "slot".

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct EstateOrdersDeleteRequest : BaseApiRequest {
    EstateOrdersDeleteRequest() : BaseApiRequest("estate_order_delete") {}
    engine::json::Value Write() const override;

    std::int32_t Slot = 0;
};

ENGINE_JSON_RECORD(EstateOrdersDeleteRequest);

class EstateOrdersDeleteOperation : public BaseApiOperation<EstateOrdersDeleteRequest> {
public:
    using Request = EstateOrdersDeleteRequest;

    explicit EstateOrdersDeleteOperation(std::int32_t slotId);
};
