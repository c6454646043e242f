/*
 * Links one message view to a bubble that it does not own.
 */
#pragma once
// A tap on the sender opens the chat's go-to bubble for that player.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>

namespace engine {
class RectTransform;
}
class BasicButton;
class ChatUserGotoBubble;
class UserData;

class MessageComponentHintBase : public engine::Component {
public:
    engine::Handle<BasicButton> hintButton;
    // Where the bubble is placed when it opens.
    engine::Handle<engine::RectTransform> hintPosition;

    void Init(ChatUserGotoBubble* bubble, std::shared_ptr<UserData> user);
    void OnClick();

protected:
    void OnDestroy() override { _click.Dispose(); }

private:
    engine::Handle<ChatUserGotoBubble> _gotoBubble;
    // Shared ownership keeps the player's data alive between Init and a later tap.
    std::shared_ptr<UserData> _userData;
    engine::Disposable _click;
};
