#pragma once
// A community notice for the player.

#include "Network/Queries/ServerObjects/Community/ChatMessageServer.h"
#include "Network/Queries/ServerObjects/User/ServerUserRef.h"

#include "engine/json/Mapper.h"

struct ChatMessageNoticeServer : ChatMessageServer {
    // The community the notice is about. Kept as sent until its record is built.
    engine::json::Value cmmnt;
    // The player it is about.
    ServerUserRef User;
};

template <>
struct engine::json::Mapping<ChatMessageNoticeServer> {
    using T = ChatMessageNoticeServer;
    static constexpr auto Fields = std::tuple_cat(Mapping<ChatMessageServer>::Fields,
        std::make_tuple(
            Field("cmmnt", &T::cmmnt).OmitDefault(),
            Field("user", &T::User)));
};
