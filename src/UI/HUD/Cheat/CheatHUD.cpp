/*
 * Two independent toggles, one for the HUD content and one for a row of buttons, each with its own
 * flag.
 */
#include "UI/HUD/Cheat/CheatHUD.h"

#include "Game.h"

#include "engine/scene/Transform.h"

void CheatHUD::ShowHideHUD()
{
    if (_hudContent) {
        // Reads the flag before it flips: hidden content is switched on, shown content off.
        _hudContent->SetActive(IsHUDHidden);
    }
    IsHUDHidden = !IsHUDHidden;
    Game::SetCheatHideDebug(IsHUDHidden);
    Game::UpdateDebugConsole();
}

void CheatHUD::ShowHideButtons()
{
    // The shift is relative, so calls must alternate: +400 on the first, -400 on the next.
    const float shift = _isButtonsHidden ? -BUTTONS_SHIFT : BUTTONS_SHIFT;
    for (const engine::Handle<engine::GameObject>& button : _buttons) {
        if (button) {
            engine::Transform& transform = button->GetTransform();
            engine::Vector3 position = transform.LocalPosition();
            position.y += shift;
            transform.SetLocalPosition(position);
        }
    }
    _isButtonsHidden = !_isButtonsHidden;
}
