#include "User/Offers/UserOfferSuperMoney1.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"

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
    TryOpenWindow(true, addLogParams);
}

void UserOfferSuperMoney1::TryOpenWindow(bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OpenSuperWindow("BuySuperMoney1Window", byUser, addLogParams);
}
