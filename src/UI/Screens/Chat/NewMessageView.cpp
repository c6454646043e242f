/*
 * Runs the row in which a player types a chat message. On builds the view and calls Setup, which
 * hides the field and the send button and subscribes to their events. The write button then
 * switches between Show and Hide, while a press of send, a submit or the keyboard's done key goes
 * to Send, which ends in Hide. Hide copies the field's text into the static _savedText and Setup
 * puts it back, so a draft outlives the view that took it. The handlers capture this, so OnDestroy
 * drops them.
 */
#include "UI/Screens/Chat/NewMessageView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Chat/ChatMessagesContent.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Chat/UserChat.h"
#include "User/UserData.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"

NewMessageView* NewMessageView::On(engine::GameObject* node, ChatMessagesContent* messages)
{
    if (node == nullptr) {
        return nullptr;
    }
    auto& view = node->AddComponent<NewMessageView>();
    view.buttonWrite = WindowLayout::BasicButtonAt(*node, "buttonWrite");
    view.buttonSend = WindowLayout::BasicButtonAt(*node, "buttonSend");
    if (engine::GameObject* field = WindowLayout::Node(*node, "input")) {
        auto* entry = field->GetComponent<engine::InputField>();
        // A node without an input field gets one here, and the new field has to be told which text
        // component below the node shows the typed characters.
        if (entry == nullptr) {
            entry = &field->AddComponent<engine::InputField>();
            entry->SetTextComponent(WindowLayout::TextAt(*field, "text").Get());
        }
        view.input = entry;
    }
    view.chatMessagesContent = messages;
    // Setup reads the handles assigned above, so it comes last.
    view.Setup();
    return &view;
}

void NewMessageView::Setup()
{
    // Dropping earlier subscriptions first lets Setup run again without one press reaching two
    // handlers, which would open and close the input at once.
    _subs.Clear();
    engine::InputField* field = input.Get();
    if (field != nullptr) {
        field->SetCharacterLimit(MAX_CHARS_IN_NEW_MESSAGES);
        field->SetText(_savedText);
        field->GetGameObject().SetActive(false);
        // A handheld's keyboard has its own done key; elsewhere the enter key submits the field.
        if (Util::CurrentDeviceType == Util::DeviceType::Handheld) {
            _subs.Add(field->OnKeyboardStatusChanged().Subscribe([this](engine::InputField::KeyboardStatus status) {
                if (status == engine::InputField::KeyboardStatus::Done) {
                    Send();
                }
            }));
        } else {
            _subs.Add(field->OnSubmit().Subscribe([this](const std::string&) { Send(); }));
        }
    }
    if (BasicButton* send = buttonSend.Get()) {
        send->GetGameObject().SetActive(false);
        _subs.Add(send->onClick().Subscribe([this](engine::Unit) {
            PlayIconSound();
            Send();
        }));
    }
    if (BasicButton* write = buttonWrite.Get()) {
        _subs.Add(write->onClick().Subscribe([this](engine::Unit) {
            PlayIconSound();
            if (_isShowed) {
                Hide();
            } else {
                Show();
            }
        }));
    }
}

void NewMessageView::Show()
{
    _isShowed = true;
    engine::InputField* field = input.Get();
    if (field != nullptr) {
        field->GetGameObject().SetActive(true);
    }
    if (BasicButton* send = buttonSend.Get()) {
        send->GetGameObject().SetActive(true);
    }
    if (field != nullptr) {
        // A second Show without a Hide between them would otherwise leave two listeners on the
        // field.
        _textChange.Dispose();
        _textChange = field->OnValueChanged().Subscribe([this](const std::string& text) { OnTextChange(text); });
        // The subscription reports later changes only, so the button's state is set once by hand:
        // a restored draft "hi" enables send, an empty field disables it.
        OnTextChange(field->GetText());
        field->ActivateInputField();
    }
    if (ChatMessagesContent* messages = chatMessagesContent.Get()) {
        messages->OnShowNewMessageInput();
    }
}

void NewMessageView::OnTextChange(const std::string& text)
{
    if (BasicButton* send = buttonSend.Get()) {
        send->SetButtonEnabled(!text.empty());
    }
}

void NewMessageView::Send()
{
    engine::InputField* field = input.Get();
    if (field != nullptr && !field->GetText().empty()) {
        // Only the empty text is refused: a message of spaces is the player's own choice.
        if (UserChat* chat = Game::User != nullptr ? Game::User->Chat.get() : nullptr) {
            chat->SendMessage(field->GetText());
        }
        // Emptied before Hide, because Hide saves whatever the field holds: a sent "hi" would
        // otherwise return as a draft.
        field->SetText("");
    }
    Hide();
}

void NewMessageView::Hide()
{
    // The message list hears of a closing only if the input was open. The flag drops before that
    // call, so an OnCloseChat reached from it would not start a second Hide.
    const bool wasShowed = _isShowed;
    _isShowed = false;
    if (ChatMessagesContent* messages = chatMessagesContent.Get(); messages != nullptr && wasShowed) {
        messages->OnHideNewMessageInput();
    }
    if (BasicButton* write = buttonWrite.Get()) {
        write->SetButtonEnabled(true);
    }
    _textChange.Dispose();
    engine::InputField* field = input.Get();
    if (field != nullptr) {
        _savedText = field->GetText();
        field->DeactivateInputField();
        field->GetGameObject().SetActive(false);
    }
    if (BasicButton* send = buttonSend.Get()) {
        send->GetGameObject().SetActive(false);
    }
}

void NewMessageView::OnCloseChat()
{
    if (_isShowed) {
        Hide();
    }
}

void NewMessageView::OnDisable() { OnCloseChat(); }

void NewMessageView::OnDestroy()
{
    _textChange.Dispose();
    _subs.Dispose();
}

void NewMessageView::PlayIconSound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}
