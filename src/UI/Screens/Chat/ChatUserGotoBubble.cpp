/*
 * Shows the bubble for one player at a time and wires its button to visit that player. Init stores
 * the player in the click handler, so each call swaps the target, while a single click-out
 * observer lives from opening until Hide or OnDestroy ends it.
 */
#include "UI/Screens/Chat/ChatUserGotoBubble.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Utils/ObservableUtils.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"

#include <utility>

void ChatUserGotoBubble::Init(std::shared_ptr<UserData> user, engine::RectTransform* bubblePos)
{
    // A rejected player leaves the bubble as it was, hidden or still showing the previous one.
    if (user == nullptr || user->IsFake()) {
        GameLogger::warning("Trying to make ChatUserHint for null or fake user");
        return;
    }
    GetGameObject().SetActive(true);
    if (bubblePos != nullptr) {
        GetTransform().SetPosition(bubblePos->Position());
    }
    if (ButtonText* go = button.Get()) {
        // The old listener holds the previous player, so it must go before the new one is added.
        go->RemoveAllClickListeners();
        _click.Dispose();
        _click = go->onClick().Subscribe([user = std::move(user)](engine::Unit) {
            WindowsController* windows = Game::Windows();
            if (windows == nullptr) {
                return;
            }
            windows->CloseAllScreensPromise("ChatUserGotoBubble")
                .Then([user] {
                    // Looked up again because this runs only after the screens have closed, when
                    // the game may be gone.
                    Game* game = Game::Instance();
                    return game != nullptr ? game->GoToUserFarm(user.get()) : engine::Promise<void>::Resolved();
                })
                .Catch([](const std::exception_ptr&) {});
        });
        go->SetText(Utils::Localize("go_to"));
    }
    // Moving an open bubble to another player keeps the running observer instead of adding a
    // second.
    if (_clickOutObserver.IsDisposed()) {
        _clickOutObserver = ObservableUtils::DoWhenMouseDownOutsideOfRectOrNotOverUI(
            &engine::RectTransform::Ensure(GetGameObject()), engine::Camera::Main(), [this] { Hide(); });
    }
}

void ChatUserGotoBubble::Hide()
{
    _clickOutObserver.Dispose();
    _clickOutObserver = {};
    GetGameObject().SetActive(false);
}

bool ChatUserGotoBubble::Shown() const { return GetGameObject().ActiveSelf(); }

void ChatUserGotoBubble::OnDestroy()
{
    _clickOutObserver.Dispose();
    _click.Dispose();
}
