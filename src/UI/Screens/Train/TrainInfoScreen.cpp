/*
 * Opens the station's help window through the windows controller and wires its close button after
 * the base screen's own setup. Without a controller, opening yields null.
 */
#include "UI/Screens/Train/TrainInfoScreen.h"

#include "Game.h"
#include "UI/Screens/Train/TrainLayout.h"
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

void TrainInfoScreen::OnAwake()
{
    OrderBoardInfoScreen::OnAwake();
    TrainLayout::WireClose(*this, _closeClick);
}
