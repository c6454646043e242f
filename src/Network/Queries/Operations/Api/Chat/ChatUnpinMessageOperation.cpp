/*
 * Posts a "cmmntfixmsg" request whose message is left as constructed, and maps that message to its
 * JSON key.
 */
#include "Network/Queries/Operations/Api/Chat/ChatUnpinMessageOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>

engine::json::Value ChatUnpinMessageRequest::Write() const { return engine::json::ToJson(*this); }

ChatUnpinMessageOperation::ChatUnpinMessageOperation()
{
    // Nothing is filled in: the default Message is what makes this an unpin.
    auto request = std::make_shared<Request>();
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<ChatUnpinMessageRequest> {
    using R = ChatUnpinMessageRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The same "msg" key that the pin request uses.
        return std::make_tuple(Field("msg", &R::Message));
    });
};

template struct engine::json::RecordCodec<ChatUnpinMessageRequest>;
