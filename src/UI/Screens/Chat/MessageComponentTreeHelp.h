#pragma once
// Helps another player's wish tree at once; the view goes with the help.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <string>

class ButtonText;

class MessageComponentTreeHelp : public engine::Component {
public:
    engine::Handle<ButtonText> button;

    void Setup(const std::string& text, std::string uid);
    void OnClick();

protected:
    void OnDestroy() override { _click.Dispose(); }

private:
    std::string _uid;
    engine::Disposable _click;
};
