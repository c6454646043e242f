#include "Network/Queries/Operations/Api/PvP/PvpSendAirshipOperation.h"

#include <memory>
#include <utility>

engine::json::Value PvpSendAirshipRequest::Write() const { return engine::json::ToJson(*this); }

PvpSendAirshipOperation::PvpSendAirshipOperation(std::vector<OrderCount> items, std::int32_t pvpType)
{
    auto request = std::make_shared<Request>();
    request->PvpType = pvpType;
    request->Goods = std::move(items);
    SetRequestObject(request);
}
