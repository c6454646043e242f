#include "Network/Queries/Operations/Api/PvP/PvpIncreaseCapacityOperation.h"

#include <memory>

engine::json::Value PvpIncreaseCapacityRequest::Write() const { return engine::json::ToJson(*this); }

PvpIncreaseCapacityOperation::PvpIncreaseCapacityOperation(std::int32_t pvpType, std::int32_t k)
{
    auto request = std::make_shared<Request>();
    request->PvpType = pvpType;
    request->K = k;
    SetRequestObject(request);
}
