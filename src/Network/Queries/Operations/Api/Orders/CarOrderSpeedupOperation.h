#pragma once
// Speeds up a car order, for crystals or, with 0 crystals, for a watched advert.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct CarOrderSpeedupRequest : BaseApiRequest {
    CarOrderSpeedupRequest() : BaseApiRequest("carorderup2") {}
    engine::json::Value Write() const override;

    std::int32_t OrderId = 0;
    // Crystals paid; 0 for an advert.
    std::int32_t Money2 = 0;
};

ENGINE_JSON_RECORD(CarOrderSpeedupRequest);

class CarOrderSpeedupOperation : public BaseApiOperation<CarOrderSpeedupRequest> {
public:
    using Request = CarOrderSpeedupRequest;

    CarOrderSpeedupOperation(std::int32_t orderId, std::int32_t money2, const AdOptions* advOpt);
    // No crystals and no advert; nothing in the game uses it.
    explicit CarOrderSpeedupOperation(std::int32_t orderId);
};
