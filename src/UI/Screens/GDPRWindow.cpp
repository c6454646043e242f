#include "UI/Screens/GDPRWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <memory>

engine::Promise<void> GDPRWindow::Of()
{
    WindowsController* windows = Game::Windows();
    GDPRWindow* window = windows == nullptr ? nullptr : windows->ScreenChange<GDPRWindow>();
    // A refused window leaves the flow waiting, as the player has not answered.
    return window == nullptr ? engine::Promise<void>() : window->ClosePromise();
}
