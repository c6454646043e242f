#include "UI/Screens/BuyEnergyDynamiteWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/WindowsSystem/Components/RegisteredWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <optional>
#include <string>

AbstractWindow* BuyEnergyDynamiteWindow::OfEnergy()
{
    WindowsController* windows = Game::Windows();
    const std::string name(NAME);
    AbstractWindow* window = windows != nullptr
        ? windows->ScreenChange(name, RegisteredWindow::AttacherFor(name), nullptr, true, false, std::nullopt, false)
        : nullptr;
    if (window == nullptr) {
        GameLogger::warning("[Energy] No window " + name + " for story energy");
    }
    return window;
}
