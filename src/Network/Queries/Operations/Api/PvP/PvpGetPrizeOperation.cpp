#include "Network/Queries/Operations/Api/PvP/PvpGetPrizeOperation.h"

#include <memory>

engine::json::Value PvpGetPrizeRequest::Write() const { return engine::json::ToJson(*this); }

PvpGetPrizeOperation::PvpGetPrizeOperation(std::int32_t pvpType)
{
    auto request = std::make_shared<Request>();
    request->PvpType = pvpType;
    SetRequestObject(request);
}
