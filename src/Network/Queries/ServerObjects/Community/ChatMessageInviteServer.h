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

template <>
struct engine::json::Mapping<ChatMessageInviteServer> {
    using T = ChatMessageInviteServer;
    static constexpr auto Fields = std::tuple_cat(Mapping<ChatMessageServer>::Fields,
        std::make_tuple(
            Field("cid", &T::CommunityId),
            Field("ttl", &T::InviteTTL)));
};
