/*
 * Maps a journal entry with a key list of its own, not one joined to the chat message's, and
 * instantiates the codec.
 */
#include "Network/Queries/ServerObjects/Community/ChatMessageLogServer.h"

#include "engine/json/RecordCodec.h"

template <>
struct engine::json::Mapping<ChatMessageLogServer> {
    using T = ChatMessageLogServer;
    // "type" and "uid" fill this struct's members, so the base's Type and Uid1 are left unmapped.
    // IsSystemMessage() tests that base Type and thus says nothing about the race event.
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Time),
        Field("src", &T::SenderId),
        Field("txt", &T::Text),
        Field("uid2", &T::Uid2),
        Field("role", &T::Role1),
        Field("role2", &T::Role2),
        Field("type", &T::type),
        Field("uid", &T::uid),
        Field("slot", &T::slot),
        Field("item", &T::item),
        Field("cnt", &T::cnt),
        Field("time", &T::time),
        Field("rwrd", &T::rwrd),
        Field("its", &T::its),
        Field("log_tm", &T::logTime));
};

template struct engine::json::RecordCodec<ChatMessageLogServer>;
