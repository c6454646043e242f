#pragma once
// Pins a chat message. Only a plain message (type 0) carries its text; any other
// kind is pinned with a null text.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectPinMessageData.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

struct ChatPinMessageRequest : BaseApiRequest {
    ChatPinMessageRequest() : BaseApiRequest("cmmntfixmsg") {}
    engine::json::Value Write() const override;

    RequestData::ServerObjectPinMessageData Message;
};

ENGINE_JSON_RECORD(ChatPinMessageRequest);

class ChatPinMessageOperation : public BaseApiOperation<ChatPinMessageRequest> {
public:
    using Request = ChatPinMessageRequest;

    explicit ChatPinMessageOperation(RequestData::ServerObjectPinMessageData message);
};
