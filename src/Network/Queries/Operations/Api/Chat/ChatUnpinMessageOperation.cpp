#include "Network/Queries/Operations/Api/Chat/ChatUnpinMessageOperation.h"

#include <memory>

engine::json::Value ChatUnpinMessageRequest::Write() const { return engine::json::ToJson(*this); }

ChatUnpinMessageOperation::ChatUnpinMessageOperation()
{
    auto request = std::make_shared<Request>();
    SetRequestObject(request);
}
