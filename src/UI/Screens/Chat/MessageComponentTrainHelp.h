#pragma once
// Opens another player's train so that the player can help load it: the
// member's train is asked for afresh and replaces what was known of it.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <string>

class BaseApiResponse;
class ButtonText;
class UserData;

class MessageComponentTrainHelp : public engine::Component {
public:
    engine::Handle<ButtonText> button;

    void Setup(const std::string& text, std::shared_ptr<UserData> user);
    void OnClick();
    void ShowTrainScreen();
    static void ClearPreviousTrainData(const BaseApiResponse* answer);
    bool Opening() const { return _windowOppened; }

protected:
    void OnDestroy() override { _click.Dispose(); }

private:
    std::shared_ptr<UserData> _userData;
    bool _windowOppened = false;
    engine::Disposable _click;
};
