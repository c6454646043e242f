#include "UI/Screens/Estate/PuzzleBookWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

PuzzleBookWindow* PuzzleBookWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<PuzzleBookWindow>();
}

PuzzleBookWindow* PuzzleBookWindow::Of(MapObjectEstateBubbleComponent* bubble)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return nullptr;
    }
    return windows->ScreenChange<PuzzleBookWindow>(false, [bubble](PuzzleBookWindow& window) { window.Bubble = bubble; });
}
