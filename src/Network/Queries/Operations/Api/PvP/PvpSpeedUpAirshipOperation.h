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

template <>
struct engine::json::Mapping<PvpSpeedUpAirshipRequest> {
    using R = PvpSpeedUpAirshipRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("pvp_type", &R::PvpType).OmitDefault(), Field("ticket", &R::Ticket).OmitDefault(),
            Field("c", &R::Money2).OmitDefault(), Field("tp", &R::tp).OmitDefault());
    });
};

class PvpSpeedUpAirshipOperation : public BaseApiOperation<PvpSpeedUpAirshipRequest> {
public:
    using Request = PvpSpeedUpAirshipRequest;

    PvpSpeedUpAirshipOperation(std::int32_t money2, bool byTicket, std::int32_t pvpType);
};
