#include "Network/Queries/Operations/Api/PvP/PvpSpeedUpAirshipOperation.h"

#include "Network/Queries/Operations/Api/Airship/AirshipSpeedUpPrice.h"

#include <memory>

engine::json::Value PvpSpeedUpAirshipRequest::Write() const { return engine::json::ToJson(*this); }

PvpSpeedUpAirshipOperation::PvpSpeedUpAirshipOperation(std::int32_t money2, bool byTicket, std::int32_t pvpType)
{
    auto request = std::make_shared<Request>();
    request->PvpType = pvpType;
    SetAirshipSpeedUpPrice(*request, money2, byTicket);
    SetRequestObject(request);
}
