#include "UI/Screens/Racing/RacingWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

RacingWindow* RacingWindow::Of(bool forTakePrize, bool needTutor)
{
    WindowsController* windows = Game::Windows();
    RacingWindow* window = windows != nullptr ? windows->ScreenChange<RacingWindow>(false, [forTakePrize, needTutor](RacingWindow& made) {
        made.ForTakePrize = forTakePrize;
        made.NeedTutor = needTutor;
    })
                                              : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[RacingWindow] The window did not open");
    }
    return window;
}
