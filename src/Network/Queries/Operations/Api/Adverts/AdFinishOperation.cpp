#include "Network/Queries/Operations/Api/Adverts/AdFinishOperation.h"

#include <memory>

engine::json::Value AdFinishRequest::Write() const { return engine::json::ToJson(*this); }

AdFinishOperation::AdFinishOperation(std::int32_t advertId)
{
    auto request = std::make_shared<Request>();
    request->AdvertId = advertId;
    SetRequestObject(request);
}
