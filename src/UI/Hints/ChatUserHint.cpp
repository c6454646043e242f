/*
 * Fills the hint of a chat player and ties its button to the trip to that player's farm. SetData
 * subscribes the click, and GoToFarm starts the trip only after the promise of closing the windows
 * has resolved.
 */
#include "UI/Hints/ChatUserHint.h"

#include "Game.h"
#include "GameLogger.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Hints/HintViews.h"
#include "UI/Hints/ItemSourceHintChain.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

void ChatUserHint::SetData(std::shared_ptr<UserData> data)
{
    MakeTransparent();
    if (!data || data->IsFake()) {
        GameLogger::warning("Trying to make ChatUserHint for null or fake user");
        return;
    }
    _click.Dispose();
    if (button) {
        // The callback keeps its own shared pointer, because data is moved into the base class
        // below while the click comes later.
        _click = button->onClick().Subscribe([user = data](const engine::Unit&) { GoToFarm(user); });
        button->SetText(Utils::Localize("go_to"));
    }
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}

void ChatUserHint::OnOnDestroy()
{
    HintGeneric::OnOnDestroy();
    _click.Dispose();
}

void ChatUserHint::GoToFarm(const std::shared_ptr<UserData>& user)
{
    // The chain outlives the hint: closing the windows closes the hint too.
    ItemSourceHintChain::CloseAllWindows(HINTBUBBLE_TAG)
        .Then([user] {
            // With no game left the chain ends on a resolved promise.
            Game* game = Game::Instance();
            return game != nullptr ? game->GoToUserFarm(user.get()) : engine::Promise<void>::Resolved();
        })
        .Done();
}
