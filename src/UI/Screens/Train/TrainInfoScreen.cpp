#include "UI/Screens/Train/TrainInfoScreen.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

TrainInfoScreen* TrainInfoScreen::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : nullptr;
}

TrainInfoScreen* TrainInfoScreen::Of(WindowsController& windows)
{
    return windows.ScreenChange<TrainInfoScreen>(false, [](TrainInfoScreen& window) { window.Init(); }, false);
}
