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

template <>
struct engine::json::Mapping<ChatPinMessageRequest> {
    using R = ChatPinMessageRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("msg", &R::Message));
    });
};

class ChatPinMessageOperation : public BaseApiOperation<ChatPinMessageRequest> {
public:
    using Request = ChatPinMessageRequest;

    explicit ChatPinMessageOperation(RequestData::ServerObjectPinMessageData message);
};
