/*
 * Declares the "fair2addcpct" record and the operation that fills it from a single number, with
 * the default answer type.
 */
#pragma once
// Enlarges the airship by the airship model's add-slot step.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct AirshipIncreaseCapacityRequest : BaseApiRequest {
    AirshipIncreaseCapacityRequest() : BaseApiRequest("fair2addcpct") {}
    engine::json::Value Write() const override;

    // Zero doubles as the unset value, since the mapping leaves it out of the JSON.
    std::int32_t K = 0;
};

ENGINE_JSON_RECORD(AirshipIncreaseCapacityRequest);

class AirshipIncreaseCapacityOperation : public BaseApiOperation<AirshipIncreaseCapacityRequest> {
public:
    using Request = AirshipIncreaseCapacityRequest;

    explicit AirshipIncreaseCapacityOperation(std::int32_t k);
};
