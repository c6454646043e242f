/*
 * Moves the given message into a "cmmntfixmsg" request, dropping the text where the type calls for
 * it, and maps it to the key "msg".
 */
#include "Network/Queries/Operations/Api/Chat/ChatPinMessageOperation.h"

#include "engine/json/RecordCodec.h"

#include <memory>
#include <utility>

engine::json::Value ChatPinMessageRequest::Write() const { return engine::json::ToJson(*this); }

ChatPinMessageOperation::ChatPinMessageOperation(RequestData::ServerObjectPinMessageData message)
{
    auto request = std::make_shared<Request>();
    // The message came in by value, so the reset touches this copy alone; it must come before the
    // move below, which empties the local.
    if (message.Type != 0) {
        message.Text.reset();
    }
    request->Message = std::move(message);
    SetRequestObject(request);
}

template <>
struct engine::json::Mapping<ChatPinMessageRequest> {
    using R = ChatPinMessageRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        return std::make_tuple(Field("msg", &R::Message));
    });
};

template struct engine::json::RecordCodec<ChatPinMessageRequest>;
