#include "UI/Screens/Pvp2/PvpRatingWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Pvp2/PvpAirshipWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"

PvpRatingWindow* PvpRatingWindow::Of()
{
    WindowsController* windows = Game::Windows();
    PvpRatingWindow* window = windows != nullptr ? windows->ScreenChange<PvpRatingWindow>() : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[PvpRatingWindow] The window did not open");
    }
    return window;
}

void PvpRatingWindow::OnAwake()
{
    btnLoad = WindowLayout::ButtonAt(GetGameObject(), "btnLoad");
    if (ButtonText* load = btnLoad.Get()) {
        _clicks.Add(load->onClick().Subscribe([](engine::Unit) { PvpAirshipWindow::Of(); }));
    }
    WindowLayout::AddCloser(*this);
}
