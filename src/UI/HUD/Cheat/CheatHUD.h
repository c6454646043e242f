#pragma once
// A development panel of the HUD content: a switch that hides the content and
// four cheat buttons that slide in and out together. The running HUD removes it.

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <array>

class CheatHUD : public engine::Component {
public:
    static constexpr float BUTTONS_SHIFT = 400;

    // Set on the template.
    engine::Handle<engine::GameObject> _hudContent;
    std::array<engine::Handle<engine::GameObject>, 4> _buttons;

    bool IsHUDHidden = false;
    bool IsButtonsHidden() const { return _isButtonsHidden; }

    void ShowHideHUD();
    void ShowHideButtons();

private:
    bool _isButtonsHidden = true;
};
