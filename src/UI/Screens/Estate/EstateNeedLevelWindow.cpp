#include "UI/Screens/Estate/EstateNeedLevelWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <utility>

EstateNeedLevelWindow* EstateNeedLevelWindow::Of(const EstateRoomSelectorItem& item, std::function<void()> onHide)
{
    WindowsController* windows = Game::Windows();
    EstateNeedLevelWindow* window = windows != nullptr
        ? windows->ScreenChange<EstateNeedLevelWindow>(false, [&item](EstateNeedLevelWindow& opened) { opened.Item = item; })
        : nullptr;
    if (window == nullptr) {
        if (onHide) {
            onHide();
        }
        return nullptr;
    }
    window->ClosePromise().Then([onHide = std::move(onHide)] {
        if (onHide) {
            onHide();
        }
    }).Done();
    return window;
}
