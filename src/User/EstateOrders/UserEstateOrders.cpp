#include "User/EstateOrders/UserEstateOrders.h"

#include "Events/EventController.h"
#include "Events/UserEvents.h"

void UserEstateOrders::SetNeedAlarm(bool needAlarm)
{
    if (_needAlarm == needAlarm) {
        return;
    }
    _needAlarm = needAlarm;
    if (EventController::Instance() != nullptr) {
        EventController::TriggerEvent(UserEvents::EstateOrdersUpdated());
    }
}
