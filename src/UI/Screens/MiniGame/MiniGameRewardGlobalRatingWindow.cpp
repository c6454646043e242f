/*
 * Shows the items won for a place in an event's global rating and launches them towards the HUD on
 * closing. OfData takes the drop from a server answer and turns the window's life into a promise,
 * while Of opens the window directly with a callback. Either way ScreenChange runs Init, which
 * stores the data and draws it. Draw relies on the handles OnAwake looked up, and Close relies on
 * the item views Draw kept.
 */
#include "UI/Screens/MiniGame/MiniGameRewardGlobalRatingWindow.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/BaseApiResponse.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/DropController.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/HUD.h"
#include "UI/Screens/MiniGame/MiniGameItemViews.h"
#include "UI/Screens/Train/TrainLayout.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/MiniGames/CurrentMiniGame.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

engine::Promise<void> MiniGameRewardGlobalRatingWindow::OfData(
    std::shared_ptr<CurrentMiniGame> currentMiniGame, const BaseApiResponse* data)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        GameLogger::warning("[MiniGameRewardGlobalRatingWindow] No windows to show the reward on");
        return engine::Promise<void>::Resolved();
    }
    return OfData(*windows, std::move(currentMiniGame), data);
}

engine::Promise<void> MiniGameRewardGlobalRatingWindow::OfData(
    WindowsController& windows, std::shared_ptr<CurrentMiniGame> currentMiniGame, const BaseApiResponse* data)
{
    // A null answer counts as one without a drop, and an empty drop is treated alike: no window
    // opens and the promise is already resolved.
    const std::optional<std::vector<ItemCount>> drop = data != nullptr ? data->GetDrop() : std::nullopt;
    if (!drop || drop->empty()) {
        return engine::Promise<void>::Resolved();
    }
    // The user is read before currentMiniGame is moved into Of. The place stays empty when there
    // is no user or TakeRewardByRating holds no value.
    const auto me = currentMiniGame != nullptr ? currentMiniGame->CurrentUser() : nullptr;
    std::string place = me != nullptr ? me->TakeRewardByRating.value_or("") : "";
    MiniGameRewardGlobalRatingWindow* window = Of(windows, std::move(currentMiniGame), *drop, std::move(place), nullptr);
    // A refused window must not hold up the chain that waits on it.
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

MiniGameRewardGlobalRatingWindow* MiniGameRewardGlobalRatingWindow::Of(std::shared_ptr<CurrentMiniGame> currentMiniGame,
    std::vector<ItemCount> reward, std::string place, std::function<void()> onClose)
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, std::move(currentMiniGame), std::move(reward), std::move(place), std::move(onClose))
                              : nullptr;
}

MiniGameRewardGlobalRatingWindow* MiniGameRewardGlobalRatingWindow::Of(WindowsController& windows,
    std::shared_ptr<CurrentMiniGame> currentMiniGame, std::vector<ItemCount> reward, std::string place, std::function<void()> onClose)
{
    // The callback takes the parameters by reference and moves out of them, so it has to run
    // before ScreenChange returns. The last argument, true, is what minimises the window on top.
    MiniGameRewardGlobalRatingWindow* window = windows.ScreenChange<MiniGameRewardGlobalRatingWindow>(false,
              [&](MiniGameRewardGlobalRatingWindow& opened) {
                  opened.Init(std::move(currentMiniGame), std::move(reward), std::move(place), std::move(onClose));
              },
              true);
    if (window == nullptr) {
        GameLogger::warning("[MiniGameRewardGlobalRatingWindow] The window was refused");
    }
    return window;
}

void MiniGameRewardGlobalRatingWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    // Nodes are looked up by name under the window's root, so these strings must match the layout.
    titleText = TrainLayout::Text(root, "titleText");
    eventEndText = TrainLayout::Text(root, "eventEndText");
    worldRatingText = TrainLayout::Text(root, "worldRatingText");
    placeText = TrainLayout::Text(root, "placeText");
    rewardText = TrainLayout::Text(root, "rewardText");
    itemsContainer = TrainLayout::Node(root, "itemsContainer");
    okButton = TrainLayout::TextButton(root, "okButton");
    TrainLayout::WireClose(*this, _clicks);
}

void MiniGameRewardGlobalRatingWindow::OnDestroy()
{
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}

void MiniGameRewardGlobalRatingWindow::Init(std::shared_ptr<CurrentMiniGame> currentMiniGame, std::vector<ItemCount> reward,
    std::string place, std::function<void()> onClose)
{
    _currentMiniGame = std::move(currentMiniGame);
    _reward = std::move(reward);
    _place = std::move(place);
    _onClose = std::move(onClose);
    Draw();
}

void MiniGameRewardGlobalRatingWindow::Draw()
{
    const std::string gameType = _currentMiniGame != nullptr ? _currentMiniGame->GameType : std::string();
    const auto write = [](const engine::Handle<engine::Text>& field, const std::string& value) {
        if (engine::Text* text = field.Get()) {
            text->SetText(value);
        }
    };
    // Most texts depend on the event: a game type of "abc" gives the key
    // "abc_reward_rating_title".
    write(titleText, Utils::Localize(gameType + "_reward_rating_title"));
    write(eventEndText, Utils::Localize(gameType + "_start_title"));
    write(worldRatingText, Utils::Localize(gameType + "_reward_global_rating"));
    write(placeText, Utils::Localize(gameType + "_reward_rating_place", {_place}));
    write(rewardText, Utils::Localize(gameType + "_reward_rating_reward_text"));
    // The views are kept because Close pairs them with _reward by index to find where each item
    // starts its flight.
    if (engine::GameObject* holder = itemsContainer.Get()) {
        _itemsList = MiniGameItemViews::Draw(*holder, _reward);
    }
    if (ButtonText* button = okButton.Get()) {
        button->SetText(Utils::Localize("take_it"));
        // The click holds a handle instead of a bare pointer, so one arriving after the window is
        // gone finds null and does nothing.
        const engine::Handle<MiniGameRewardGlobalRatingWindow> self(this);
        _clicks.Add(button->onClick().Subscribe([self](const engine::Unit&) {
            if (MiniGameRewardGlobalRatingWindow* window = self.Get()) {
                window->Close();
            }
        }));
    }
}

void MiniGameRewardGlobalRatingWindow::Close()
{
    // Once the window has closed, a further call stops here, so the reward is not dropped twice.
    if (WasClose() || !CanClose.Value()) {
        return;
    }
    AbstractWindow::Close();
    if (HUD* hud = Game::HUD.Get()) {
        // Both sizes bound the loop: with three rewards and two views, only the first two fly.
        for (std::size_t i = 0; i < _itemsList.size() && i < _reward.size(); ++i) {
            if (ItemCountView* view = _itemsList[i].Get()) {
                hud->DropController().DropItems(_reward[i], view->GetTransform().Position(), true, false);
            }
        }
    }
    // Moving the callback to a local keeps it alive while it runs, even if it destroys this
    // window.
    if (auto onClose = std::move(_onClose)) {
        onClose();
    }
}
