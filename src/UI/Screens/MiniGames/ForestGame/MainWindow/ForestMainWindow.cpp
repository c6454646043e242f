#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindow.h"

#include "Core/Controllers/ForestEventController.h"
#include "Core/Locker.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/Screens/MiniGames/ForestGame/ForestBoostOnPanel.h"
#include "UI/Screens/MiniGames/ForestGame/ForestGameLayout.h"
#include "UI/Screens/MiniGames/ForestGame/MainWindow/ForestMainWindowGame.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "User/MiniGames/CurrentForest.h"
#include "User/MiniGames/GlobalForest.h"
#include "User/MiniGames/GlobalMiniGames.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

// The board's top-left corner inside the game tab.
constexpr engine::Vector2 BOARD_AT{100, -40};

} // namespace

std::string ForestMainWindow::IMAGE_PATH() { return "img/mini_games/" + ForestEventController::EVENT_NAME() + "/"; }

void ForestMainWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    TrainLayout::WireClose(*this, _clicks);
    engine::GameObject* tab = TrainLayout::Node(root, "gameContent");
    if (tab == nullptr) {
        return;
    }
    ForestGameLayout layout = ForestGameLayout::Build(*tab, BOARD_AT);
    auto& game = tab->AddComponent<ForestMainWindowGame>();
    game.forestGame = layout.Game;
    for (ForestBoostOnPanel* panel : layout.Boosts) {
        game.BoostsOnPanel.emplace_back(panel);
    }
    _gameContent = engine::Handle<ForestMainWindowGame>(&game);
}

engine::Promise<void> ForestMainWindow::Init()
{
    Instance = this;
    ForestMainWindowGame* game = _gameContent.Get();
    const auto room = ForestEventController::Current();
    if (game == nullptr || room == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return game->Init(this, room.get());
}

bool ForestMainWindow::IsCanPlay() const
{
    const auto event = GlobalMiniGames::GlobalForest();
    return event != nullptr && event->IsCanPlay();
}

void ForestMainWindow::Close()
{
    if (!CanClose.Value()) {
        return;
    }
    if (Instance.Get() == this) {
        Instance = {};
    }
    if (ForestMainWindowGame* game = _gameContent.Get()) {
        game->Free();
    }
    if (Game::Locker != nullptr && Game::Locker->IsLockedByKey(ForestEventController::MAIN_WINDOW)) {
        Game::Locker->Unlock(ForestEventController::MAIN_WINDOW, true);
    }
    AbstractWindow::Close();
}

void ForestMainWindow::OnShowPlaySound()
{
    if (Game::Sound) {
        Game::Sound->PlaySound("prohibited");
    }
}

void ForestMainWindow::OnDestroy()
{
    _clicks.Clear();
    AbstractWindow::OnDestroy();
}
