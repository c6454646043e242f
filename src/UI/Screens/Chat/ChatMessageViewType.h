#pragma once
// The kind of a chat message view; each view template carries its own.

#include <cstdint>

enum class ChatMessageViewType : std::int32_t {
    None = 0,
    MyMessage = 1,
    MyMessagePinned = 2,
    FriendMessage = 3,
    FriendMessagePinned = 4,
    SystemMessage = 5,
    SystemMessagePinned = 6,
};
