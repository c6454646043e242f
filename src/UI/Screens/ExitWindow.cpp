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
    SetLockerEnabled(false);
    WindowsController* windows = Game::Windows();
    ExitWindow* window = windows != nullptr
        ? windows->ScreenChange<ExitWindow>(
              false, [](ExitWindow& exit) { exit.InitEmpty("exit_title", "exit_desc", true); }, false)
        : nullptr;
    if (window == nullptr) {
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
