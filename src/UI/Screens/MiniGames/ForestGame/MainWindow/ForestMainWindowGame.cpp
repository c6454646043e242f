#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowGame.h"

#include "Game.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGame.h"
#include "UI/Screens/MiniGames/ForestGame/GamePlay/ForestGameController.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"
#include "User/MiniGames/IForestGameData.h"
#include "User/UserData.h"
#include "User/UserItems.h"

engine::Promise<void> ForestMainWindowGame::Init(ForestMainWindow* window, IForestGameData* data)
{
    _window = window;
    _boostItems = data != nullptr ? data->AllBoosts() : std::vector<std::shared_ptr<Item>>{};
    ::ForestGame* game = forestGame.Get();
    if (game == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    game->Win = window;
    game->CurrentForest = data;
    engine::Handle<ForestMainWindowGame> self(this);
    return game->Draw().Then([self] {
        ForestMainWindowGame* tab = self.Get();
        if (tab == nullptr) {
            return;
        }
        for (std::size_t i = 0; i < tab->BoostsOnPanel.size() && i < BOOST_COUNT; ++i) {
            const std::shared_ptr<Item> item = i < tab->_boostItems.size() ? tab->_boostItems[i] : nullptr;
            if (ForestBoostOnPanel* panel = tab->BoostsOnPanel[i].Get()) {
                panel->Init(static_cast<int>(i), item, tab->forestGame.Get());
            }
        }
        tab->_listeners.Clear();
        if (Game::User != nullptr && Game::User->Items != nullptr) {
            tab->_listeners.Add(Game::User->Items->Updated.Subscribe([self] {
                if (ForestMainWindowGame* shown = self.Get()) {
                    shown->OnUpdated();
                }
            }));
        }
    });
}

void ForestMainWindowGame::OnUpdated()
{
    for (const auto& handle : BoostsOnPanel) {
        if (ForestBoostOnPanel* panel = handle.Get()) {
            panel->OnUpdate();
        }
    }
}

void ForestMainWindowGame::Free()
{
    _listeners.Clear();
    if (::ForestGame* game = forestGame.Get(); game != nullptr && game->Controller != nullptr) {
        game->Controller->Free();
    }
    for (const auto& handle : BoostsOnPanel) {
        if (ForestBoostOnPanel* panel = handle.Get()) {
            panel->Free();
        }
    }
}

void ForestMainWindowGame::OnDestroy() { Free(); }
