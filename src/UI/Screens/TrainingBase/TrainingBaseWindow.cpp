#include "UI/Screens/TrainingBase/TrainingBaseWindow.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

TrainingBaseWindow* TrainingBaseWindow::OfWindow()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : windows->ScreenChange<TrainingBaseWindow>(true);
}

void TrainingBaseWindow::OnAwake()
{
    TutorPromise = engine::Promise<void>::Resolved();
}
