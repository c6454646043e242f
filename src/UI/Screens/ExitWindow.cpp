/*
 * Turns the input lock off before asking for the exit window, fills it with a yes button that
 * quits and a no button that has no action of its own, and turns the lock on again when the window
 * closes or was refused.
 */
#include "UI/Screens/ExitWindow.h"

#include "Core/Locker.h"
#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

namespace {

void SetLockerEnabled(bool enabled)
{
    if (Game::Locker != nullptr) {
        Game::Locker->SetEnabled(enabled);
    }
}

} // namespace

ExitWindow* ExitWindow::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : nullptr;
}

ExitWindow* ExitWindow::Of(WindowsController& windows)
{
    SetLockerEnabled(false);
    ExitWindow* window = windows.ScreenChange<ExitWindow>(
        false, [](ExitWindow& exit) { exit.InitEmpty("exit_title", "exit_desc", true); }, false);
    if (window == nullptr) {
        // A refused window never reaches Close, so the lock returns here.
        SetLockerEnabled(true);
        return nullptr;
    }
    window->AddButton(ButtonPrefab::RedSquareButtonWithText, Game::Localize("yes"), [] { Game::Quit(); })
        .AddButton(ButtonPrefab::GreenSquareButtonWithText, Game::Localize("no"))
        .FinishAddingButtons();
    return window;
}

void ExitWindow::Close()
{
    SetLockerEnabled(true);
    InfoScreen::Close();
}
