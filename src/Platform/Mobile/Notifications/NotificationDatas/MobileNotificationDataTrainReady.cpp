/*
 * Schedules the reminder for when the train orders' time left to start runs out; a value of 0 or
 * less leaves Time unset.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataTrainReady.h"

#include "Game.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"

MobileNotificationDataTrainReady::MobileNotificationDataTrainReady(int id, std::optional<int> parentId) : MobileNotificationDataBase(id, parentId)
{
    if (Game::User != nullptr && Game::User->TrainOrders != nullptr) {
        SetTimeIn(Game::User->TrainOrders->TimeLeftToStart());
    }
}
