/*
 * Opens the energy version of the super offer window and ties it to offer update events and to the
 * HUD's energy counter. Of refreshes the offer first, then creates the window and calls Init; a
 * later update event runs Init again with the offer the window holds. The counter goes up on init
 * and maximize, and down on minimize and close.
 */
#include "UI/Screens/BuySuperEnergyWindow/BuySuperEnergyWindow.h"

#include "Events/EventController.h"
#include "Game.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/HUD/EnergyDisplay.h"
#include "UI/WindowsSystem/Components/WindowsController.h"

#include <utility>

engine::Promise<BuySuperEnergyWindow*> BuySuperEnergyWindow::Of(
    std::shared_ptr<UserOfferSuperEnergy> offer, bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    if (offer == nullptr) {
        return engine::Promise<BuySuperEnergyWindow*>::Resolved(nullptr);
    }
    // The continuation shares ownership of the offer, which therefore outlives a refresh that ends
    // after the caller has let go of it.
    return offer->TryRefresh().Then([offer, byUser, addLogParams] {
        WindowsController* windows = Game::Windows();
        BuySuperEnergyWindow* window = windows != nullptr ? windows->ScreenChange<BuySuperEnergyWindow>(true, nullptr, true, addLogParams) : nullptr;
        if (window != nullptr) {
            window->Init(offer, byUser);
        }
        return window;
    });
}

void BuySuperEnergyWindow::ListenOfferUpdates()
{
    EventController::AddListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferSuperEnergy>>(
        this, &BuySuperEnergyWindow::OnOfferUpdated));
}

void BuySuperEnergyWindow::StopOfferUpdates()
{
    if (EventController::Instance() != nullptr) {
        EventController::RemoveListener(EventController::EventDelegate<UserEvents::UserOfferUpdated<UserOfferSuperEnergy>>(
            this, &BuySuperEnergyWindow::OnOfferUpdated));
    }
}

// Init removes and adds this same listener again, so that happens while the event is still being
// delivered.
void BuySuperEnergyWindow::OnOfferUpdated(const UserEvents::UserOfferUpdated<UserOfferSuperEnergy>&) { Init(SuperOffer(), ByUser()); }

std::shared_ptr<::Item> BuySuperEnergyWindow::OfferwallItem() const
{
    return Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Energy() : nullptr;
}

// Called from the base Init, hence again after each refresh or offer update.
void BuySuperEnergyWindow::OnInit()
{
    if (EnergyDisplay* energy = EnergyDisplay::OfHud()) {
        energy->MoveToTop();
    }
}

void BuySuperEnergyWindow::Minimize()
{
    BuySuperItemAbstractWindow::Minimize();
    if (EnergyDisplay* energy = EnergyDisplay::OfHud()) {
        energy->MoveToBottom();
    }
}

void BuySuperEnergyWindow::Maximize()
{
    BuySuperItemAbstractWindow::Maximize();
    if (EnergyDisplay* energy = EnergyDisplay::OfHud()) {
        energy->MoveToTop();
    }
}

void BuySuperEnergyWindow::Close()
{
    // The base Close makes the same check but returns nothing; without this one the counter would
    // drop while the window stays open.
    if (!CanClose.Value()) {
        return;
    }
    BuySuperItemAbstractWindow::Close();
    if (EnergyDisplay* energy = EnergyDisplay::OfHud()) {
        energy->MoveToBottom();
    }
}
