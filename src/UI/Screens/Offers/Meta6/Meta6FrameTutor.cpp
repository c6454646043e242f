/*
 * Opens the sixth event's help window and sets its lamps pulsing after Init, while the window is
 * being made; without a windows controller the promise is already resolved.
 */
#include "UI/Screens/Offers/Meta6/Meta6FrameTutor.h"

#include "Game.h"
#include "UI/Screens/Offers/Meta6/Meta6FrameLamp.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

engine::Promise<void> Meta6FrameTutor::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr
        ? Closing(windows->ScreenChange<Meta6FrameTutor>(false, [](Meta6FrameTutor& made) {
            made.Init();
            Meta6FrameLamp::LightAll(made.GetGameObject());
        }, false))
        : engine::Promise<void>::Resolved();
}
