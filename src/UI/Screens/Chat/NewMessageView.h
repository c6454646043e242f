#pragma once
// The chat's message input: a write button that opens the input with its send
// button, and the send that queues the text for the community. A text left
// unsent is kept for the next opening, also in a new chat screen.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

namespace engine {
class GameObject;
class InputField;
} // namespace engine
class BasicButton;
class ChatMessagesContent;

class NewMessageView : public engine::Component {
public:
    static constexpr int MAX_CHARS_IN_NEW_MESSAGES = 240;

    engine::Handle<BasicButton> buttonWrite;
    engine::Handle<BasicButton> buttonSend;
    engine::Handle<engine::InputField> input;
    engine::Handle<ChatMessagesContent> chatMessagesContent;

    // The view on the node, with its children "buttonWrite", "buttonSend" and "input"; null without the node.
    static NewMessageView* On(engine::GameObject* node, ChatMessagesContent* messages);

    // Wires the input and the buttons; the fields must be set.
    void Setup();
    void Show();
    void Hide();
    void Send();
    void OnTextChange(const std::string& text);
    void OnCloseChat();
    bool IsShowed() const { return _isShowed; }

    static const std::string& SavedText() { return _savedText; }
    static void ResetSavedText() { _savedText.clear(); }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    static void PlayIconSound();

    static inline std::string _savedText;
    bool _isShowed = false;
    engine::Disposable _textChange;
    engine::CompositeDisposable _subs;
};
