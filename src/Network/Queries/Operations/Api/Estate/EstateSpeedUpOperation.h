#pragma once
// Speeds up an estate object; for a watched advert when advert options are
// given.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct EstateSpeedUpRequest : BaseApiRequest {
    EstateSpeedUpRequest() : BaseApiRequest("estate_speed_up") {}
    engine::json::Value Write() const override;

    std::int32_t ObjectId = 0;
};

ENGINE_JSON_RECORD(EstateSpeedUpRequest);

class EstateSpeedUpOperation : public BaseApiOperation<EstateSpeedUpRequest> {
public:
    using Request = EstateSpeedUpRequest;

    EstateSpeedUpOperation(std::int32_t objectId, const AdOptions* adOptions);
};
