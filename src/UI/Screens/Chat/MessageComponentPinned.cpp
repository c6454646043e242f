/*
 * Keeps one pin action per view and hands it the view's message when tapped. UpdatePinButton swaps
 * the action but keeps the visibility choice from InitPinButton.
 */
#include "UI/Screens/Chat/MessageComponentPinned.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"

#include <utility>

void MessageComponentPinned::InitPinButton(PinAction pinClick, bool alwaysShowPin)
{
    _alwaysShowPin = alwaysShowPin;
    BasicButton* button = pinButton.Get();
    if (button == nullptr) {
        return;
    }
    // A view from the pool keeps its old subscription: one click handler at a time.
    _click.Dispose();
    button->RemoveAllClickListeners();
    _pinClick = std::move(pinClick);
    if (_pinClick) {
        _click = button->onClick().Subscribe([this](engine::Unit) { OnPinClick(); });
    }
    // With alwaysShowPin and no action the button is visible but has no listener.
    button->GetGameObject().SetActive(_pinClick != nullptr || alwaysShowPin);
}

void MessageComponentPinned::UpdatePinButton(PinAction pinClick)
{
    // InitPinButton leaves before storing the new action when there is no button, so the old one
    // is dropped here.
    _pinClick = nullptr;
    InitPinButton(std::move(pinClick), _alwaysShowPin);
}

void MessageComponentPinned::OnPinClick()
{
    const ChatBaseMessageView* view = GetComponent<ChatBaseMessageView>();
    if (_pinClick && view != nullptr) {
        // The message is read at the tap, so a reused view passes the one it shows now.
        _pinClick(view->Message);
    }
}
