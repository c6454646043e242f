/*
 * Opens a window that explains the room's competition and shows the event's character. Both Of
 * overloads end in ScreenChange, whose callback passes the room to Init; Init fills the parts that
 * OnAwake looked up in the layout. The window keeps a share of the room while it lives.
 */
#include "UI/Screens/MiniGame/MiniGameCapDetailedWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/Screens/MiniGame/MiniGamePersView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/GlobalMiniGame.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

MiniGameCapDetailedWindow* MiniGameCapDetailedWindow::Of(std::shared_ptr<CurrentMiniGame> currentMiniGame)
{
    WindowsController* windows = Game::Windows();
    // Without a windows controller the result is null, the same as for a refused window, so
    // callers have one case to test.
    return windows != nullptr ? Of(*windows, std::move(currentMiniGame)) : nullptr;
}

MiniGameCapDetailedWindow* MiniGameCapDetailedWindow::Of(WindowsController& windows, std::shared_ptr<CurrentMiniGame> currentMiniGame)
{
    MiniGameCapDetailedWindow* window = windows.ScreenChange<MiniGameCapDetailedWindow>(false,
              [&currentMiniGame](MiniGameCapDetailedWindow& opened) { opened.Init(std::move(currentMiniGame)); }, false);
    if (window == nullptr) {
        GameLogger::warning("[MiniGameCapDetailedWindow] The window was refused");
    }
    return window;
}

void MiniGameCapDetailedWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    if (engine::GameObject* holder = TrainLayout::Node(root, "pers")) {
        pers = &engine::RectTransform::Ensure(*holder);
    }
    text = TrainLayout::Text(root, "text");
    TrainLayout::WireClose(*this, _clicks);
}

void MiniGameCapDetailedWindow::Init(std::shared_ptr<CurrentMiniGame> currentMiniGame)
{
    // This Init does not run the base's Init(), which is where the end-of-event subscriptions are
    // made; calling it here would let those events close the window.
    _currentMiniGame = std::move(currentMiniGame);
    GlobalMiniGame* event = _currentMiniGame != nullptr ? _currentMiniGame->GlobalMiniGame : nullptr;
    if (engine::Text* label = text.Get(); label != nullptr && event != nullptr) {
        label->SetText(event->CapDetailedDesc());
    }
    // The event may be null here, when there is no room or the room has no event; only the
    // description is skipped for that.
    MiniGamePersView::Show(event, pers.Get());
}

void MiniGameCapDetailedWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void MiniGameCapDetailedWindow::OnDestroy()
{
    _clicks.Dispose();
    MiniGameDefaultWindow::OnDestroy();
}
