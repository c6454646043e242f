#include "Network/Queries/Operations/Api/Chat/ChatPinMessageOperation.h"

#include <memory>
#include <utility>

engine::json::Value ChatPinMessageRequest::Write() const { return engine::json::ToJson(*this); }

ChatPinMessageOperation::ChatPinMessageOperation(RequestData::ServerObjectPinMessageData message)
{
    auto request = std::make_shared<Request>();
    if (message.Type != 0) {
        message.Text.reset();
    }
    request->Message = std::move(message);
    SetRequestObject(request);
}
