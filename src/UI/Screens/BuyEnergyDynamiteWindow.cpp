#include "UI/Screens/BuyEnergyDynamiteWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <optional>
#include <string>

AbstractWindow* BuyEnergyDynamiteWindow::OfEnergy()
{
    AbstractWindow* window = Open(true);
    if (window == nullptr) {
        GameLogger::warning(std::string("[Energy] No window ") + NAME + " for story energy");
    }
    return window;
}

AbstractWindow* BuyEnergyDynamiteWindow::Open(bool closeOthers)
{
    WindowsController* windows = Game::Windows();
    const std::string name(NAME);
    return windows != nullptr
        ? windows->ScreenChange(name, RegisteredWindow::AttacherFor(name), nullptr, closeOthers, false, std::nullopt, false)
        : nullptr;
}
