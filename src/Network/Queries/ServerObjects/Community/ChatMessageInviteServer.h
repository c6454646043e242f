#pragma once
// An invitation into a community.

#include "Network/Queries/ServerObjects/Community/ChatMessageServer.h"

#include "engine/json/Mapper.h"

#include <string>

struct ChatMessageInviteServer : ChatMessageServer {
    std::string CommunityId;
    // Lifetime of the invitation.
    int InviteTTL = 0;
};

ENGINE_JSON_RECORD(ChatMessageInviteServer);
