#include "Network/Queries/Operations/Api/Estate/EstateSpeedUpOperation.h"

#include <memory>

engine::json::Value EstateSpeedUpRequest::Write() const { return engine::json::ToJson(*this); }

EstateSpeedUpOperation::EstateSpeedUpOperation(std::int32_t objectId, const AdOptions* adOptions)
{
    auto request = std::make_shared<Request>();
    request->ObjectId = objectId;
    request->UpdateByAdOptions(adOptions);
    SetRequestObject(request);
}
