/*
 * Lets SetAirshipSpeedUpPrice choose the way of paying, then sends the "fair2speedup" record with
 * the one key that was set.
 */
#include "Network/Queries/Operations/Api/Airship/AirshipSpeedUpOperation.h"

#include "engine/json/RecordCodec.h"

#include "Network/Queries/Operations/Api/Airship/AirshipSpeedUpPrice.h"

#include <memory>

engine::json::Value AirshipSpeedUpRequest::Write() const { return engine::json::ToJson(*this); }

AirshipSpeedUpOperation::AirshipSpeedUpOperation(std::int32_t money2, bool byTicket)
{
    auto request = std::make_shared<Request>();
    // With 30 crystals and no ticket this sets "c" to 30; with 0 and no ticket it sets "tp" to 1;
    // with a ticket the price is ignored.
    SetAirshipSpeedUpPrice(*request, money2, byTicket);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<AirshipSpeedUpRequest> {
    using R = AirshipSpeedUpRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("ticket", &R::Ticket).OmitDefault(), Field("c", &R::Money2).OmitDefault(),
            Field("tp", &R::tp).OmitDefault());
    });
};

template struct engine::json::RecordCodec<AirshipSpeedUpRequest>;
