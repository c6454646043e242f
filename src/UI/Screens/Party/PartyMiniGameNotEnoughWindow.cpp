/*
 * Opens the missing-items window for a party mini-game and passes its content on to the general
 * mini-game window, adding only the game type. A missing controller and a refusal both leave a
 * null window, which is logged.
 */
#include "UI/Screens/Party/PartyMiniGameNotEnoughWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <utility>

void PartyMiniGameNotEnoughWindow::Of(std::string gameType, std::vector<ItemCount> needItems, std::string title,
    std::string desc, std::function<void()> onClose, bool needSearch)
{
    WindowsController* windows = Game::Windows();
    PartyMiniGameNotEnoughWindow* window = windows == nullptr ? nullptr
        : windows->ScreenChange<PartyMiniGameNotEnoughWindow>(false,
              [&](PartyMiniGameNotEnoughWindow& opened) {
                  // The arguments are captured by reference and moved out, so this may run only
                  // once and only before Of returns.
                  opened.Init(std::move(gameType), std::move(needItems), std::move(title), std::move(desc),
                      std::move(onClose), needSearch);
              },
              false);
    if (window == nullptr) {
        GameLogger::warning("[PartyMiniGameNotEnoughWindow] The window was refused");
    }
}

void PartyMiniGameNotEnoughWindow::Init(std::string gameType, std::vector<ItemCount> needItems, std::string title,
    std::string desc, std::function<void()> onClose, bool needSearch)
{
    // Stored before the base Init, so GameType() already answers correctly if that asks for it.
    _gameType = std::move(gameType);
    MiniGameNotEnoughWindow::Init(nullptr, std::move(needItems), std::move(title), std::move(desc), std::move(onClose), needSearch);
}
