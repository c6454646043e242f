#include "User/Offers/UserOfferSuperMoney2.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"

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
    TryOpenWindow(true, addLogParams);
}

void UserOfferSuperMoney2::TryOpenWindow(bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OpenSuperWindow("BuySuperMoney2Window", byUser, addLogParams);
}
