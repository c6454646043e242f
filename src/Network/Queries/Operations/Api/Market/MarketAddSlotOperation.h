#pragma once
// Buys one more stall slot.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct MarketAddSlotRequest : BaseApiRequest {
    MarketAddSlotRequest() : BaseApiRequest("rsshopaddslot") {}
    engine::json::Value Write() const override;

    // The market's add-slot step, from the model.
    std::int32_t Step = 0;
};

ENGINE_JSON_RECORD(MarketAddSlotRequest);

class MarketAddSlotOperation : public BaseApiOperation<MarketAddSlotRequest> {
public:
    using Request = MarketAddSlotRequest;

    explicit MarketAddSlotOperation(std::int32_t addSlotK);
};
