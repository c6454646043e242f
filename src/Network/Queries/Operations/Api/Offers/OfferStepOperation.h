#pragma once
// Advances an offer by one step; "pay" 1 marks a step paid for (a speed-up).

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct OfferStepRequest : BaseApiRequest {
    OfferStepRequest() : BaseApiRequest("actionstep") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    std::int32_t Pay = 0;
};

ENGINE_JSON_RECORD(OfferStepRequest);

class OfferStepOperation : public BaseApiOperation<OfferStepRequest> {
public:
    using Request = OfferStepRequest;

    OfferStepOperation(std::int32_t offerId, bool payed);
};
