#include "UI/Screens/Estate/EstateTreasuryWindow.h"

#include "Game.h"
#include "UI/HUD/Estate2LevelSlider.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

EstateTreasuryWindow* EstateTreasuryWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows == nullptr ? nullptr : Of(*windows);
}

EstateTreasuryWindow* EstateTreasuryWindow::Of(WindowsController& windows)
{
    return windows.ScreenChange<EstateTreasuryWindow>();
}

void EstateTreasuryWindow::OnAwake()
{
    if (Estate2LevelSlider* bar = Estate2LevelSlider::OfHud()) {
        bar->AddTopKey(Estate2LevelSlider::TREASURY_TOP_KEY);
    }
}

void EstateTreasuryWindow::OnDestroy()
{
    if (Estate2LevelSlider* bar = Estate2LevelSlider::OfHud()) {
        bar->RemoveTopKey(Estate2LevelSlider::TREASURY_TOP_KEY);
    }
    AbstractWindow::OnDestroy();
}
