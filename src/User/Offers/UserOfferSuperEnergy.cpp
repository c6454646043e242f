#include "User/Offers/UserOfferSuperEnergy.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"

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
    TryOpenWindow(true, addLogParams);
}

void UserOfferSuperEnergy::TryOpenWindow(bool byUser, const std::optional<ServerLogsParams::Map>& addLogParams)
{
    OpenSuperWindow("BuySuperEnergyWindow", byUser, addLogParams);
}
