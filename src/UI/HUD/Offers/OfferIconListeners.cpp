/*
 * Each method subscribes a handler to its source and puts the subscription into the shared set,
 * which ends it on Clear. If the source does not exist at the time of the call, nothing is
 * subscribed and nothing tries again later, so icons must add listeners once the player and the
 * windows controller exist.
 */
#include "UI/HUD/Offers/OfferIconListeners.h"

#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserData.h"
#include "User/UserItems.h"

void OfferIconListeners::OnUserUpdated(std::function<void()> handler)
{
    if (Game::User != nullptr) {
        _subscriptions.Add(Game::User->Updated.Subscribe(std::move(handler)));
    }
}

void OfferIconListeners::OnWindowClosed(std::function<void(AbstractWindow*)> handler)
{
    if (WindowsController* windows = Game::Windows()) {
        _subscriptions.Add(windows->WindowClosedEvent.Subscribe(std::move(handler)));
    }
}

void OfferIconListeners::OnDropFinished(std::function<void(const ItemCount&)> handler)
{
    if (Game::User != nullptr && Game::User->Items != nullptr) {
        _subscriptions.Add(Game::User->Items->OnDropFinishEvent.Subscribe(std::move(handler)));
    }
}
