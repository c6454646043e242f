#include "UI/Screens/Rating/RatingResultWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

RatingResultWindow* RatingResultWindow::Of(int type)
{
    WindowsController* windows = Game::Windows();
    RatingResultWindow* window = windows != nullptr
        ? windows->ScreenChange<RatingResultWindow>(false, [type](RatingResultWindow& made) { made.Type = type; })
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[RatingResultWindow] The window did not open");
    }
    return window;
}
