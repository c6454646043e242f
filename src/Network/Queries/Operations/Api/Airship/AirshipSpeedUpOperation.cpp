#include "Network/Queries/Operations/Api/Airship/AirshipSpeedUpOperation.h"

#include "Network/Queries/Operations/Api/Airship/AirshipSpeedUpPrice.h"

#include <memory>

engine::json::Value AirshipSpeedUpRequest::Write() const { return engine::json::ToJson(*this); }

AirshipSpeedUpOperation::AirshipSpeedUpOperation(std::int32_t money2, bool byTicket)
{
    auto request = std::make_shared<Request>();
    SetAirshipSpeedUpPrice(*request, money2, byTicket);
    SetRequestObject(request);
}
