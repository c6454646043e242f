#pragma once
// A message of the community chat; the base of the other kinds of entry.

#include "engine/json/Mapper.h"

#include <string>

struct ChatMessageServer {
    int Time = 0;
    // Uid of the sender; empty for a system message.
    std::string SenderId;
    std::string Text;
    // Kind of a system message; 0 for a player's message.
    int Type = 0;
    // First player the message is about.
    std::string Uid1;
    // Second player the message is about.
    std::string Uid2;
    int Role1 = 0;
    int Role2 = 0;

    bool IsSystemMessage() const { return Type != 0; }
    bool IsUserMessage() const { return !SenderId.empty(); }
};

template <>
struct engine::json::Mapping<ChatMessageServer> {
    using T = ChatMessageServer;
    static constexpr auto Fields = std::make_tuple(
        Field("tm", &T::Time),
        Field("src", &T::SenderId),
        Field("txt", &T::Text),
        Field("type", &T::Type),
        Field("uid", &T::Uid1),
        Field("uid2", &T::Uid2),
        Field("role", &T::Role1),
        Field("role2", &T::Role2));
};
ENGINE_JSON_RECORD(ChatMessageServer);
