/*
 * Raises the updated and bought events as UserOfferSuperMoney1 and opens the matching window. With
 * no event controller the events are skipped.
 */
#include "User/Offers/UserOfferSuperMoney1.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"
#include "UI/Screens/BuySuperEnergyWindow/BuySuperMoney1Window.h"

void UserOfferSuperMoney1::TriggerUpdatedEvent()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferSuperMoney1>(this));
    }
}

void UserOfferSuperMoney1::TriggerOnBuy()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferBuyEvent<UserOfferSuperMoney1>(this));
    }
}

void UserOfferSuperMoney1::TryOpenWindow(const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // Callers that know only the base interface end up here, and count as the player's request.
    TryOpenWindow(true, addLogParams);
}

void UserOfferSuperMoney1::TryOpenWindow(bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    // shared_from_this throws unless a shared_ptr already owns the offer.
    BuySuperMoney1Window::Of(std::static_pointer_cast<UserOfferSuperMoney1>(shared_from_this()), byUser, addLogParams).Done();
}
