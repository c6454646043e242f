/*
 * Moves a community id and a text into a "cmmntchat" request, hands it to the base, and gives the
 * record its JSON keys.
 */
#include "Network/Queries/Operations/Api/Chat/ChatSendMessageOperation.h"

#include "engine/json/RecordCodec.h"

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

template <>
struct engine::json::Mapping<ChatSendMessageRequest> {
    using R = ChatSendMessageRequest;
    static constexpr auto Fields = RequestFields<BaseApiRequest>([] {
        // The community goes out under the plain key "id", so renaming the member is harmless but
        // renaming the key changes the command.
        return std::make_tuple(Field("id", &R::CommunityId), Field("text", &R::Text));
    });
};

// Keep this below the Mapping specialization, which must be declared before anything instantiates
// it.
template struct engine::json::RecordCodec<ChatSendMessageRequest>;
