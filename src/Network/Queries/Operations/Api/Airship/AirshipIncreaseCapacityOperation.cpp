#include "Network/Queries/Operations/Api/Airship/AirshipIncreaseCapacityOperation.h"

#include <memory>

engine::json::Value AirshipIncreaseCapacityRequest::Write() const { return engine::json::ToJson(*this); }

AirshipIncreaseCapacityOperation::AirshipIncreaseCapacityOperation(std::int32_t k)
{
    auto request = std::make_shared<Request>();
    request->K = k;
    SetRequestObject(request);
}
