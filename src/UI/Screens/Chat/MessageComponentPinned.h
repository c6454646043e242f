#pragma once
// The pin or unpin button of a message view; without a pin action the player
// may not pin, and the button shows only on the pinned message itself.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

class BasicButton;
class UserMessage;

class MessageComponentPinned : public engine::Component {
public:
    using PinAction = std::function<void(const std::shared_ptr<UserMessage>&)>;

    engine::Handle<BasicButton> pinButton;

    void InitPinButton(PinAction pinClick, bool alwaysShowPin);
    void UpdatePinButton(PinAction pinClick);
    void OnPinClick();

protected:
    void OnDestroy() override { _click.Dispose(); }

private:
    PinAction _pinClick;
    bool _alwaysShowPin = false;
    engine::Disposable _click;
};
