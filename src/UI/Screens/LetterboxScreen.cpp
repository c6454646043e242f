#include "UI/Screens/LetterboxScreen.h"

#include <utility>

engine::Promise<void> LetterboxScreen::TurnOn(std::function<void()> onSkip, bool /*withAnim*/)
{
    _isOn = true;
    _onSkip = std::move(onSkip);
    return engine::Promise<void>::Resolved();
}

engine::Promise<void> LetterboxScreen::TurnOff(bool /*withAnim*/)
{
    _isOn = false;
    _onSkip = nullptr;
    return engine::Promise<void>::Resolved();
}

void LetterboxScreen::Skip()
{
    if (_onSkip) {
        const std::function<void()> onSkip = _onSkip;
        onSkip();
    }
}
