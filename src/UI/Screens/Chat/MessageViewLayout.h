#pragma once
// Gives a message view template its view and the message components its
// nodes call for, found by node name: a template without a node simply lacks
// that part. Used as the attach step of the chat's view templates.

#include "UI/Screens/Chat/ChatMessageViewType.h"

namespace engine {
class GameObject;
}
class ButtonText;
class ChatBaseMessageView;

class MessageViewLayout {
public:
    // The root's view of that kind with its components; an existing view is kept.
    static ChatBaseMessageView& Attach(engine::GameObject& root, ChatMessageViewType type);
    // The labelled button at that node below the root, whose press tints its label over the label's own
    // colour, so that the label stays readable after a tap; null without the node.
    static ButtonText* LabelledButtonAt(engine::GameObject& root, const char* name);
};
