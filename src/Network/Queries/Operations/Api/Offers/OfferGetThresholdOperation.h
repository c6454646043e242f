#pragma once
// Takes a threshold reward of an offer (the farmer pass); threshold id 0 takes
// every open threshold.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct OfferGetThresholdRequest : BaseApiRequest {
    OfferGetThresholdRequest() : BaseApiRequest("actionrwrs") {}
    engine::json::Value Write() const override;

    std::int32_t OfferId = 0;
    std::int32_t ThresholdId = 0;
    std::int32_t Close = 0;
};

ENGINE_JSON_RECORD(OfferGetThresholdRequest);

class OfferGetThresholdOperation : public BaseApiOperation<OfferGetThresholdRequest> {
public:
    using Request = OfferGetThresholdRequest;

    OfferGetThresholdOperation(std::int32_t offerId, std::int32_t thresholdId, std::int32_t close);
};
