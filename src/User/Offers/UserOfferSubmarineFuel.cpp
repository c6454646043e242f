/*
 * Raises the updated event under this offer's own type, and does nothing without an event
 * controller.
 */
#include "User/Offers/UserOfferSubmarineFuel.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"

void UserOfferSubmarineFuel::TriggerUpdatedEvent()
{
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::UserOfferUpdated<UserOfferSubmarineFuel>(this));
    }
}
