/*
 * Pairs the record of the "cmmntchat" command with the operation that fills it from two strings.
 */
#pragma once
// Sends a chat message to a community.

#include "Network/Queries/BaseApiRequest.h"
#include "Network/Queries/Nullable.h"
#include "Network/Queries/Operations/BaseApiOperation.h"

#include <string>

struct ChatSendMessageRequest : BaseApiRequest {
    ChatSendMessageRequest() : BaseApiRequest("cmmntchat") {}
    engine::json::Value Write() const override;

    // Nullable, yet the operation assigns both members from plain strings, so an empty string is
    // not turned into null here.
    Nullable<std::string> CommunityId;
    Nullable<std::string> Text;
};

ENGINE_JSON_RECORD(ChatSendMessageRequest);

class ChatSendMessageOperation : public BaseApiOperation<ChatSendMessageRequest> {
public:
    using Request = ChatSendMessageRequest;

    // Takes the strings by value so that a caller can move them in.
    ChatSendMessageOperation(std::string communityId, std::string text);
};
