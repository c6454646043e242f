#include "Network/Queries/Operations/Api/Estate/EstatePostmanOrderGlobalSpeedUpOperation.h"

#include <memory>

engine::json::Value EstatePostmanOrderGlobalSpeedUpRequest::Write() const { return engine::json::ToJson(*this); }

EstatePostmanOrderGlobalSpeedUpOperation::EstatePostmanOrderGlobalSpeedUpOperation(std::int32_t speedUpPrice)
{
    auto request = std::make_shared<Request>();
    request->SpeedUpPrice = speedUpPrice;
    SetRequestObject(request);
}
