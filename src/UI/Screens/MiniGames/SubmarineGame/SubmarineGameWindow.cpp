#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"

#include "User/MiniGames/IUserSubmarineData.h"
#include "User/MiniGames/UserMiniGameData.h"

void SubmarineGameWindow::BindTapButton(std::function<void()> onPress, std::function<void()> onRelease)
{
    _onPress = std::move(onPress);
    _onRelease = std::move(onRelease);
}

void SubmarineGameWindow::PressTapButton() const
{
    if (_tapButtonShown && _onPress) {
        _onPress();
    }
}

void SubmarineGameWindow::ReleaseTapButton() const
{
    if (_onRelease) {
        _onRelease();
    }
}

void SubmarineGameWindow::Close()
{
    if (_canClose) {
        _closed = true;
    }
}
