#pragma once
// Gives a message view template its view and the message components its
// nodes call for, found by node name: a template without a node simply lacks
// that part. Used as the attach step of the chat's view templates.

#include "UI/Screens/Chat/ChatMessageViewType.h"

namespace engine {
class GameObject;
}
class ChatBaseMessageView;

class MessageViewLayout {
public:
    // The root's view of that kind with its components; an existing view is kept.
    static ChatBaseMessageView& Attach(engine::GameObject& root, ChatMessageViewType type);
};
