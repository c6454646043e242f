#include "UI/Screens/FarmerPass/FarmerPassTutorWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

engine::Promise<void> FarmerPassTutorWindow::Of()
{
    WindowsController* windows = Game::Windows();
    auto* window = windows != nullptr
        ? windows->ScreenChange<FarmerPassTutorWindow>(false, [](FarmerPassTutorWindow& made) { made.Init(); }, false)
        : nullptr;
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

void FarmerPassTutorWindow::OnHidePlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookClose();
    }
}
