/*
 * Opens the super coin window and keeps it in step with its offer. Of waits for the offer's
 * refresh before it changes the screen, so Init starts from the refreshed offer. Later update
 * events run Init again with the offer and flag the base already holds.
 */
#include "UI/Screens/BuySuperEnergyWindow/BuySuperMoney1Window.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <utility>

engine::Promise<BuySuperMoney1Window*> BuySuperMoney1Window::Of(
    std::shared_ptr<UserOfferSuperMoney1> offer, bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    if (offer == nullptr) {
        return engine::Promise<BuySuperMoney1Window*>::Resolved(nullptr);
    }
    // The offer is captured by value, so it stays alive until the continuation runs, after Of has
    // returned.
    return offer->TryRefresh().Then([offer, byUser, addLogParams] {
        WindowsController* windows = Game::Windows();
        BuySuperMoney1Window* window = windows != nullptr ? windows->ScreenChange<BuySuperMoney1Window>(true, nullptr, true, addLogParams) : nullptr;
        if (window != nullptr) {
            window->Init(offer, byUser);
        }
        return window;
    });
}

void BuySuperMoney1Window::ListenOfferUpdates()
{
    EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferSuperMoney1>>(
        this, &BuySuperMoney1Window::OnOfferUpdated));
}

void BuySuperMoney1Window::StopOfferUpdates()
{
    if (EventController::Instance() != nullptr) {
        // Built from the same object and method as in ListenOfferUpdates, since that pair
        // identifies the listener to remove.
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferSuperMoney1>>(
            this, &BuySuperMoney1Window::OnOfferUpdated));
    }
}

void BuySuperMoney1Window::OnOfferUpdated(const UserEvents::UserOfferUpdated<UserOfferSuperMoney1>&) { Init(SuperOffer(), ByUser()); }

std::shared_ptr<::Item> BuySuperMoney1Window::MoneyItem() const
{
    // Null until the static data and its item table both exist.
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money1() : nullptr;
}
