#pragma once
// Brings the airship back at once, paid with a ticket, for crystals or free; its
// own "tp" replaces the advert type.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct AirshipSpeedUpRequest : BaseApiRequest {
    AirshipSpeedUpRequest() : BaseApiRequest("fair2speedup") {}
    engine::json::Value Write() const override;

    std::int32_t Ticket = 0;
    std::int32_t Money2 = 0;
    std::int32_t tp = 0;
};

ENGINE_JSON_RECORD(AirshipSpeedUpRequest);

class AirshipSpeedUpOperation : public BaseApiOperation<AirshipSpeedUpRequest> {
public:
    using Request = AirshipSpeedUpRequest;

    AirshipSpeedUpOperation(std::int32_t money2, bool byTicket);
};
