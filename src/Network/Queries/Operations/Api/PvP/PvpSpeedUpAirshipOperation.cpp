/*
 * Builds the airship speed-up request from a contest type and a price, then maps its four fields
 * to JSON keys that vanish at their default of 0.
 */
#include "Network/Queries/Operations/Api/PvP/PvpSpeedUpAirshipOperation.h"

#include "engine/json/RecordCodec.h"

#include "Network/Queries/Operations/Api/Airship/AirshipSpeedUpPrice.h"

#include <memory>

engine::json::Value PvpSpeedUpAirshipRequest::Write() const { return engine::json::ToJson(*this); }

PvpSpeedUpAirshipOperation::PvpSpeedUpAirshipOperation(std::int32_t money2, bool byTicket, std::int32_t pvpType)
{
    auto request = std::make_shared<Request>();
    request->PvpType = pvpType;
    // How the ticket flag and the crystal price become request fields is left to the shared
    // airship helper.
    SetAirshipSpeedUpPrice(*request, money2, byTicket);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<PvpSpeedUpAirshipRequest> {
    using R = PvpSpeedUpAirshipRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // A contest type of 2 with the rest at 0 adds only "pvp_type": 2.
        return std::make_tuple(Field("pvp_type", &R::PvpType).OmitDefault(), Field("ticket", &R::Ticket).OmitDefault(),
            Field("c", &R::Money2).OmitDefault(), Field("tp", &R::tp).OmitDefault());
    });
};

template struct engine::json::RecordCodec<PvpSpeedUpAirshipRequest>;
