/*
 * Sends the updated and bought events as UserOfferSuperMoney2 and opens the matching window. The
 * events need an event controller and are skipped without one.
 */
#include "User/Offers/UserOfferSuperMoney2.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperMoney2Window.h"

void UserOfferSuperMoney2::TriggerUpdatedEvent()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferSuperMoney2>(this));
    }
}

void UserOfferSuperMoney2::TriggerOnBuy()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferBuyEvent<UserOfferSuperMoney2>(this));
    }
}

void UserOfferSuperMoney2::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // Forwards to the overload below with byUser set, since the base signature cannot pass it.
    TryOpenWindow(true, addLogParams);
}

void UserOfferSuperMoney2::TryOpenWindow(bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // The cast restores the concrete type; the offer has to be owned by a shared_ptr for this
    // call.
    BuySuperMoney2Window::Of(std::static_pointer_cast<UserOfferSuperMoney2>(shared_from_this()), byUser, addLogParams).Done();
}
