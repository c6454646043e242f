/*
 * Declares the counterpart of ChatPinMessageOperation, which takes no arguments because there is
 * no message to name.
 */
#pragma once
// Unpins the pinned message: the pin command with an empty message.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Operations/Api/RequestData/ServerObjectUnpinMessageData.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

struct ChatUnpinMessageRequest : BaseApiRequest {
    // Shares its command name with ChatPinMessageRequest, so the two differ only in the type and
    // content of Message; change the name in both together.
    ChatUnpinMessageRequest() : BaseApiRequest("cmmntfixmsg") {}
    engine::json::Value Write() const override;

    RequestData::ServerObjectUnpinMessageData Message;
};

ENGINE_JSON_RECORD(ChatUnpinMessageRequest);

class ChatUnpinMessageOperation : public BaseApiOperation<ChatUnpinMessageRequest> {
public:
    using Request = ChatUnpinMessageRequest;

    ChatUnpinMessageOperation();
};
