/*
 * Adds the community and the player concerned to the chat message mapping and instantiates the
 * codec.
 */
#include "Network/Queries/ServerObjects/Community/ChatMessageNoticeServer.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ChatMessageNoticeServer> {
    using T = ChatMessageNoticeServer;
    // Only cmmnt carries OmitDefault(); it is a raw JSON value, while User is read as a typed
    // record.
    static constexpr auto Fields = std::tuple_cat(Mapping<ChatMessageServer>::Fields,
        std::make_tuple(
            Field("cmmnt", &T::cmmnt).OmitDefault(),
            Field("user", &T::User)));
};

template struct engine::json::RecordCodec<ChatMessageNoticeServer>;
