#include "UI/Screens/Estate/EstateCompleteWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

engine::Promise<void> EstateCompleteWindow::Of(int region)
{
    WindowsController* windows = Game::Windows();
    EstateCompleteWindow* window = windows != nullptr
        ? windows->ScreenChange<EstateCompleteWindow>(false, [region](EstateCompleteWindow& opened) { opened.Region = region; })
        : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}
