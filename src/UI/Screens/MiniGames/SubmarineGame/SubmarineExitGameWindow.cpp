/*
 * Asks whether to leave a run and turns the answer into one of two callbacks. Of opens the window,
 * and Init fills it and wires the buttons. Both buttons end in Close, which runs the exit or the
 * cancel action at most once per window. When no window can be opened, the cancel action runs at
 * once, so the run is not left waiting.
 */
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineExitGameWindow.h"

#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ItemCountView.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

engine::Promise<void> SubmarineExitGameWindow::Of(const SubmarineGameResult::Counts& collected, int distance,
    std::function<void()> onExit, std::function<void()> onCancel)
{
    SubmarineGameWindow* run = SubmarineGameWindow::Instance.Get();
    // The run window's own controller comes first, so the question opens under the same controller
    // as the run; Game::Windows() is the fallback and may be null.
    WindowsController* windows = run != nullptr && run->Controller ? run->Controller.Get() : Game::Windows();
    SubmarineExitGameWindow* window = windows == nullptr ? nullptr
        : windows->ScreenChange<SubmarineExitGameWindow>(false,
              [collected, distance, onExit, onCancel](SubmarineExitGameWindow& opened) {
                  opened.Init(collected, distance, onExit, onCancel);
              },
              false);
    if (window == nullptr) {
        // Nothing asks: the run goes on.
        if (onCancel) {
            onCancel();
        }
        return engine::Promise<void>::Resolved();
    }
    return window->ClosePromise();
}

void SubmarineExitGameWindow::OnAwake()
{
    SubmarineRunResultWindow::OnAwake();
    engine::GameObject& root = GetGameObject();
    txtDesc = TrainLayout::Text(root, "txtDesc");
    cancelBtn = BindTextButton(root, "cancelBtn");
    exitBtn = BindTextButton(root, "exitBtn");
}

void SubmarineExitGameWindow::Init(const SubmarineGameResult::Counts& collected, int distance,
    std::function<void()> onExit, std::function<void()> onCancel)
{
    Instance = this;
    Store(collected, distance);
    _onExit = std::move(onExit);
    _onCancel = std::move(onCancel);
    DrawTexts("_exit_window_title");
    if (engine::Text* desc = txtDesc.Get()) {
        desc->SetText(Utils::Localize(Key("_exit_window_desc")));
    }
    if (engine::Text* compass = compassCount.Get()) {
        compass->SetText(Utils::Localize("distance", {std::to_string(_distance)}));
    }
    DrawItems(_gotCoins.Count);
    if (ButtonText* button = cancelBtn.Get()) {
        button->SetText(Utils::Localize("continue"));
        _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { Cancel(); }));
    }
    if (ButtonText* button = exitBtn.Get()) {
        button->SetText(Utils::Localize("btn_exit"));
        _clicks.Add(button->onClick().Subscribe([this](const engine::Unit&) { Exit(); }));
    }
}

void SubmarineExitGameWindow::Exit()
{
    // Set before Close, which reads the flag to pick the callback.
    _exitClick = true;
    Close();
}

void SubmarineExitGameWindow::Close()
{
    // A second call stops at _answered, so a double click cannot run an action twice.
    if (_answered || !CanClose.Value()) {
        return;
    }
    _answered = true;
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
    AbstractWindow::Close();
    // Instance is already cleared here, so the action does not find this window as the open one.
    // The local copy keeps the function alive while it runs.
    const std::function<void()> answer = _exitClick ? _onExit : _onCancel;
    if (answer) {
        answer();
    }
}

void SubmarineExitGameWindow::OnDestroy()
{
    // A newer window may hold Instance by now; the check keeps its entry.
    if (Instance.Get() == this) {
        Instance = nullptr;
    }
    SubmarineRunResultWindow::OnDestroy();
}
