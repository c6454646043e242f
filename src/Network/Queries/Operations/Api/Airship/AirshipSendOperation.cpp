#include "Network/Queries/Operations/Api/Airship/AirshipSendOperation.h"

#include <memory>
#include <utility>

engine::json::Value AirshipSendRequest::Write() const { return engine::json::ToJson(*this); }

AirshipSendOperation::AirshipSendOperation(std::vector<ItemCount> items)
{
    auto request = std::make_shared<Request>();
    request->Goods = std::move(items);
    SetRequestObject(request);
}
