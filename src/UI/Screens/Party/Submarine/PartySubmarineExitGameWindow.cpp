/*
 * Asks the player whether to leave a paused party run and hands the answer to one of two
 * callbacks. Of opens the window and passes the run's data to Init, which fills the texts and
 * binds the buttons. Both buttons end in Close, which tells them apart by _exitClick and answers
 * once.
 */
#include "UI/Screens/Party/Submarine/PartySubmarineExitGameWindow.h"

#include "Game.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/MiniGames/SubmarineGame/SubmarineGameWindow.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

engine::Promise<void> PartySubmarineExitGameWindow::Of(UserPartySubmarine& submarine, const Items& items, int distance,
    std::function<void()> onExit, std::function<void()> onCancel)
{
    // The run window's own controller is preferred, so that both windows share one;
    // Game::Windows() serves when there is no run window or it has no controller.
    SubmarineGameWindow* run = SubmarineGameWindow::Instance.Get();
    WindowsController* windows = run != nullptr && run->Controller ? run->Controller.Get() : Game::Windows();
    PartySubmarineExitGameWindow* window = windows == nullptr ? nullptr
        : windows->ScreenChange<PartySubmarineExitGameWindow>(false,
              [&submarine, items, distance, onExit, onCancel](PartySubmarineExitGameWindow& opened) {
                  opened.Init(submarine, items, distance, onExit, onCancel);
              },
              false);
    // A window that could not open counts as a cancel, and the resolved promise keeps a caller
    // from waiting for a close that will never come.
    if (window == nullptr) {
        if (onCancel) {
            onCancel();
        }
        return engine::Promise<void>::Resolved();
    }
    return window->ClosePromise();
}

void PartySubmarineExitGameWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    titleText = TrainLayout::Text(root, "titleText");
    yourScoreText = TrainLayout::Text(root, "yourScoreText");
    txtDesc = TrainLayout::Text(root, "txtDesc");
    cancelBtn = TrainLayout::TextButton(root, "cancelBtn");
    exitBtn = TrainLayout::TextButton(root, "exitBtn");
    upgradeItemsContainer = TrainLayout::Node(root, "upgradeItemsContainer");
}

void PartySubmarineExitGameWindow::Init(UserPartySubmarine& submarine, const Items& items, int distance,
    std::function<void()> onExit, std::function<void()> onCancel)
{
    _submarine = &submarine;
    _gotItems = PartySubmarineEndGameWindow::KnownItems(items);
    _distance = distance;
    _onExit = std::move(onExit);
    _onCancel = std::move(onCancel);
    if (titleText != nullptr) {
        titleText->SetText(Utils::Localize(_eventName + "_exit_window_title"));
    }
    if (yourScoreText != nullptr) {
        yourScoreText->SetText(Utils::Localize("wasPayment2Got"));
    }
    if (txtDesc != nullptr) {
        txtDesc->SetText(Utils::Localize(_eventName + "_exit_window_desc"));
    }
    PartySubmarineEndGameWindow::DrawItemViews(upgradeItemsContainer, _gotItems, _submarine);
    if (cancelBtn != nullptr) {
        cancelBtn->SetText(Utils::Localize("continue"));
        _clicks.Add(cancelBtn->onClick().Subscribe([this](const engine::Unit&) { Close(); }));
    }
    if (exitBtn != nullptr) {
        exitBtn->SetText(Utils::Localize("btn_exit"));
        _clicks.Add(exitBtn->onClick().Subscribe([this](const engine::Unit&) { Exit(); }));
    }
}

void PartySubmarineExitGameWindow::Exit()
{
    // Set before Close, which reads the flag to choose between _onExit and _onCancel.
    _exitClick = true;
    Close();
}

void PartySubmarineExitGameWindow::Close()
{
    if (_answered || !CanClose.Value()) {
        return;
    }
    // Set before the base Close, so a second call, such as a repeated click, cannot run a callback
    // twice.
    _answered = true;
    AbstractWindow::Close();
    // A local copy keeps the callback valid while it runs, even if what it does destroys this
    // window.
    const std::function<void()> answer = _exitClick ? _onExit : _onCancel;
    if (answer) {
        answer();
    }
}
