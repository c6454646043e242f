/*
 * Announces updates and purchases under this offer's own type and opens its window. Without an
 * event controller both events are silently dropped.
 */
#include "User/Offers/UserOfferSuperEnergy.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperEnergyWindow.h"

void UserOfferSuperEnergy::TriggerUpdatedEvent()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferSuperEnergy>(this));
    }
}

void UserOfferSuperEnergy::TriggerOnBuy()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferBuyEvent<UserOfferSuperEnergy>(this));
    }
}

void UserOfferSuperEnergy::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The inherited signature has no byUser, so true is filled in here.
    TryOpenWindow(true, addLogParams);
}

void UserOfferSuperEnergy::TryOpenWindow(bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The window receives a shared pointer, so the offer must already be held by one.
    BuySuperEnergyWindow::Of(std::static_pointer_cast<UserOfferSuperEnergy>(shared_from_this()), byUser, addLogParams).Done();
}
