#include "UI/Screens/Estate/EstatePostmanRewardWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

EstatePostmanRewardWindow* EstatePostmanRewardWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<EstatePostmanRewardWindow>();
}
