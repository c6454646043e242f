#include "UI/Screens/Estate/PuzzleBookWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

PuzzleBookWindow* PuzzleBookWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<PuzzleBookWindow>();
}
