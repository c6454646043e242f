#pragma once
// Takes the reward of the arrived car.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct CarOrderRewardRequest : BaseApiRequest {
    CarOrderRewardRequest() : BaseApiRequest("carorderrwrd2") {}
    engine::json::Value Write() const override;

    std::int32_t X = 0;
    std::int32_t Y = 0;
};

ENGINE_JSON_RECORD(CarOrderRewardRequest);

class CarOrderRewardOperation : public BaseApiOperation<CarOrderRewardRequest> {
public:
    using Request = CarOrderRewardRequest;

    // The car's cell on the map.
    CarOrderRewardOperation(std::int32_t carX, std::int32_t carY, const AdOptions* adOptions);
};
