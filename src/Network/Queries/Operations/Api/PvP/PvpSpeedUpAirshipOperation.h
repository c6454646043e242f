#pragma once
// Brings the contest airship back at once, paid with a ticket, for crystals or
// free; its own "tp" replaces the advert type.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <cstdint>

struct PvpSpeedUpAirshipRequest : BaseApiRequest {
    PvpSpeedUpAirshipRequest() : BaseApiRequest("fairgoodsget") {}
    engine::json::Value Write() const override;

    std::int32_t PvpType = 0;
    std::int32_t Ticket = 0;
    std::int32_t Money2 = 0;
    std::int32_t tp = 0;
};

ENGINE_JSON_RECORD(PvpSpeedUpAirshipRequest);

class PvpSpeedUpAirshipOperation : public BaseApiOperation<PvpSpeedUpAirshipRequest> {
public:
    using Request = PvpSpeedUpAirshipRequest;

    PvpSpeedUpAirshipOperation(std::int32_t money2, bool byTicket, std::int32_t pvpType);
};
