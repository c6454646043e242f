#include "Network/Queries/Operations/Api/Gifts/GiftGetOperation.h"

#include <memory>
#include <utility>

engine::json::Value GiftGetRequest::Write() const { return engine::json::ToJson(*this); }

GiftGetOperation::GiftGetOperation(std::optional<std::string> giftType)
{
    auto request = std::make_shared<Request>();
    request->Type = std::move(giftType);
    SetRequestObject(request);
}
