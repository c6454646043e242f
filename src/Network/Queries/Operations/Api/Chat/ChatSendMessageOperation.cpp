#include "Network/Queries/Operations/Api/Chat/ChatSendMessageOperation.h"

#include <memory>
#include <utility>

engine::json::Value ChatSendMessageRequest::Write() const { return engine::json::ToJson(*this); }

ChatSendMessageOperation::ChatSendMessageOperation(std::string communityId, std::string text)
{
    auto request = std::make_shared<Request>();
    request->CommunityId = std::move(communityId);
    request->Text = std::move(text);
    SetRequestObject(request);
}
