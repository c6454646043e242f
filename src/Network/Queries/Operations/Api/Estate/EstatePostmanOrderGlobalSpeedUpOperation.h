/*
 * Declares the request and the operation that fills it; the action name is fixed, and no slot is
 * named because the action covers the orders as a whole.
 */
#pragma once
// Speeds all postman orders up for their crystal price.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct EstatePostmanOrderGlobalSpeedUpRequest : BaseApiRequest {
    EstatePostmanOrderGlobalSpeedUpRequest() : BaseApiRequest("estate2_order_global_speedup") {}
    engine::json::Value Write() const override;

    std::int32_t SpeedUpPrice = 0;
};

ENGINE_JSON_RECORD(EstatePostmanOrderGlobalSpeedUpRequest);

class EstatePostmanOrderGlobalSpeedUpOperation : public BaseApiOperation<EstatePostmanOrderGlobalSpeedUpRequest> {
public:
    using Request = EstatePostmanOrderGlobalSpeedUpRequest;

    // The price is stored as given, with no range check here.
    explicit EstatePostmanOrderGlobalSpeedUpOperation(std::int32_t speedUpPrice);
};
