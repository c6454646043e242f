/*
 * Adds the community id and the lifetime to the chat message mapping and instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Community/ChatMessageInviteServer.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ChatMessageInviteServer> {
    using T = ChatMessageInviteServer;
    // InviteTTL is a plain int, so a lifetime of 0 and one that was never set look the same.
    static constexpr auto Fields = std::tuple_cat(Mapping<ChatMessageServer>::Fields,
        std::make_tuple(
            Field("cid", &T::CommunityId),
            Field("ttl", &T::InviteTTL)));
};

template struct engine::json::RecordCodec<ChatMessageInviteServer>;
