#include "UI/Screens/Rating/RatingWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

RatingWindow* RatingWindow::Of(int page)
{
    WindowsController* windows = Game::Windows();
    RatingWindow* window = windows != nullptr
        ? windows->ScreenChange<RatingWindow>(false, [page](RatingWindow& made) { made.Page = page; })
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[RatingWindow] The window did not open");
    }
    return window;
}
