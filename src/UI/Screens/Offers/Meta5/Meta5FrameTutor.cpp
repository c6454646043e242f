/*
 * Opens the fifth event's help window through the windows controller and returns a promise for its
 * closing, already resolved when there is no controller.
 */
#include "UI/Screens/Offers/Meta5/Meta5FrameTutor.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

engine::Promise<void> Meta5FrameTutor::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? Closing(windows->ScreenChange<Meta5FrameTutor>(false, [](Meta5FrameTutor& made) { made.Init(); }, false))
        : engine::Promise<void>::Resolved();
}
