/*
 * Sets the reminder to the end of the delivery's remaining rest time; without a user or delivery,
 * or with no rest left, Time stays 0.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataDeliveryReady.h"

#include "Game.h"
#include "User/Delivery/UserDelivery.h"
#include "User/UserData.h"

MobileNotificationDataDeliveryReady::MobileNotificationDataDeliveryReady(int id, std::optional<int> parentId) : MobileNotificationDataBase(id, parentId)
{
    if (Game::User != nullptr && Game::User->Delivery != nullptr) {
        SetTimeIn(Game::User->Delivery->RestTimeLeft());
    }
}
