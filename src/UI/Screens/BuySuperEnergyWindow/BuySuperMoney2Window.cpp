/*
 * Opens the super diamond window once its offer has refreshed, and runs Init again whenever an
 * update event for that offer type arrives. The diamond item feeds both the player's count and the
 * offer wall row.
 */
#include "UI/Screens/BuySuperEnergyWindow/BuySuperMoney2Window.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <utility>

engine::Promise<BuySuperMoney2Window*> BuySuperMoney2Window::Of(
    std::shared_ptr<UserOfferSuperMoney2> offer, bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    if (offer == nullptr) {
        return engine::Promise<BuySuperMoney2Window*>::Resolved(nullptr);
    }
    return offer->TryRefresh().Then([offer, byUser, addLogParams] {
        // The controller is looked up after the refresh, not before it, so the window opens on
        // whichever one is current then; with none, the promise resolves with null.
        WindowsController* windows = Game::Windows();
        BuySuperMoney2Window* window = windows != nullptr ? windows->ScreenChange<BuySuperMoney2Window>(true, nullptr, true, addLogParams) : nullptr;
        if (window != nullptr) {
            window->Init(offer, byUser);
        }
        return window;
    });
}

void BuySuperMoney2Window::ListenOfferUpdates()
{
    EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferSuperMoney2>>(
        this, &BuySuperMoney2Window::OnOfferUpdated));
}

void BuySuperMoney2Window::StopOfferUpdates()
{
    // With no controller instance left there is nothing to detach from, so removal is skipped.
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferSuperMoney2>>(
            this, &BuySuperMoney2Window::OnOfferUpdated));
    }
}

void BuySuperMoney2Window::OnOfferUpdated(const UserEvents::UserOfferUpdated<UserOfferSuperMoney2>&) { Init(SuperOffer(), ByUser()); }

std::shared_ptr<::Item> BuySuperMoney2Window::MoneyItem() const
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
}

// Null whenever MoneyItem is, and OfferwallItemView::Init hides its row for a null item.
std::shared_ptr<::Item> BuySuperMoney2Window::OfferwallItem() const { return MoneyItem(); }
