/*
 * Asks the player to skip a mini-game tutorial or repeat it, and reports the answer through one of
 * two callbacks. Of opens the window and has Init store the callbacks, write the texts and
 * subscribe the buttons that OnAwake found. Each button leads to its own click method, which runs
 * the matching callback and then closes the window. Closing in another way runs neither.
 */
#include "UI/Screens/MiniGame/MiniGameSkipTutorWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/MiniGame/MiniGamePersView.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <utility>

MiniGameSkipTutorWindow* MiniGameSkipTutorWindow::Of(std::shared_ptr<CurrentMiniGame> currentMiniGame,
    std::function<void()> onTutorCallback, std::function<void()> onSkipCallback)
{
    // With no window controller the result is null and neither callback runs, so the caller has to
    // handle that case.
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(currentMiniGame), std::move(onTutorCallback), std::move(onSkipCallback)) : nullptr;
}

MiniGameSkipTutorWindow* MiniGameSkipTutorWindow::Of(WindowsController& windows, std::shared_ptr<CurrentMiniGame> currentMiniGame,
    std::function<void()> onTutorCallback, std::function<void()> onSkipCallback)
{
    // Both flags are false, so the windows already open stay as they are. The callback moves from
    // parameters it holds by reference and must therefore run before ScreenChange returns.
    MiniGameSkipTutorWindow* window = windows.ScreenChange<MiniGameSkipTutorWindow>(false,
              [&](MiniGameSkipTutorWindow& opened) {
                  opened.Init(std::move(currentMiniGame), std::move(onTutorCallback), std::move(onSkipCallback));
              },
              false);
    if (window == nullptr) {
        GameLogger::warning("[MiniGameSkipTutorWindow] The window was refused");
    }
    return window;
}

void MiniGameSkipTutorWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    // Kept as a RectTransform because that is what Init passes on to MiniGamePersView.
    if (engine::GameObject* holder = TrainLayout::Node(root, "pers")) {
        pers = &engine::RectTransform::Ensure(*holder);
    }
    text = TrainLayout::Text(root, "text");
    title = TrainLayout::Text(root, "title");
    skipBtn = TrainLayout::TextButton(root, "skipBtn");
    continueBtn = TrainLayout::TextButton(root, "continueBtn");
    TrainLayout::WireClose(*this, _clicks);
}

void MiniGameSkipTutorWindow::Init(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::function<void()> onTutorCallback,
    std::function<void()> onSkipCallback)
{
    // The callbacks are stored before the buttons are subscribed, so a click finds them in place.
    _currentMiniGame = std::move(currentMiniGame);
    _onTutorCallback = std::move(onTutorCallback);
    _onSkipCallback = std::move(onSkipCallback);
    if (engine::Text* label = title.Get()) {
        label->SetText(Utils::Localize("skip_tutor"));
    }
    if (engine::Text* label = text.Get()) {
        label->SetText(Utils::Localize("skip_tutor_desc"));
    }
    // Both buttons capture this handle and check it on each click, so a click that outlives the
    // window does nothing.
    const engine::Handle<MiniGameSkipTutorWindow> self(this);
    if (ButtonText* button = skipBtn.Get()) {
        button->SetText(Utils::Localize("skip"));
        _clicks.Add(button->onClick().Subscribe([self](const engine::Unit&) {
            if (MiniGameSkipTutorWindow* window = self.Get()) {
                window->OnSkipClick();
            }
        }));
    }
    if (ButtonText* button = continueBtn.Get()) {
        button->SetText(Utils::Localize("repeat"));
        _clicks.Add(button->onClick().Subscribe([self](const engine::Unit&) {
            if (MiniGameSkipTutorWindow* window = self.Get()) {
                window->OnTutorClick();
            }
        }));
    }
    // The field is read here because the parameter of the same purpose has already been moved
    // from.
    MiniGamePersView::Show(_currentMiniGame != nullptr ? _currentMiniGame->GlobalMiniGame : nullptr, pers.Get());
}

void MiniGameSkipTutorWindow::OnSkipClick()
{
    // The callback runs while the window is still open, the reverse of the reward windows, which
    // close first. An empty callback is skipped and the window still closes.
    if (_onSkipCallback) {
        _onSkipCallback();
    }
    Close();
}

void MiniGameSkipTutorWindow::OnTutorClick()
{
    // This is the button labelled with the "repeat" text; it follows the same order as the skip
    // button.
    if (_onTutorCallback) {
        _onTutorCallback();
    }
    Close();
}

void MiniGameSkipTutorWindow::OnShowPlaySound()
{
    // Without a sound manager the window opens silently.
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundBookOpen();
    }
}

void MiniGameSkipTutorWindow::OnDestroy()
{
    // The button subscriptions go first, then the base class does its own cleanup.
    _clicks.Dispose();
    MiniGameDefaultWindow::OnDestroy();
}
