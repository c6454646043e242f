/*
 * Pairs a request that holds the price with an operation that also takes an advert; the advert
 * needs no field here, since the base request stores it.
 */
#pragma once
// Speeds up the train order.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct TrainOrderSpeedUpRequest : BaseApiRequest {
    TrainOrderSpeedUpRequest() : BaseApiRequest("trainorderup") {}
    engine::json::Value Write() const override;

    // Crystals paid.
    std::int32_t Money2 = 0;
};

ENGINE_JSON_RECORD(TrainOrderSpeedUpRequest);

class TrainOrderSpeedUpOperation : public BaseApiOperation<TrainOrderSpeedUpRequest> {
public:
    using Request = TrainOrderSpeedUpRequest;

    TrainOrderSpeedUpOperation(std::int32_t money2, const AdOptions* adOptions);
};
