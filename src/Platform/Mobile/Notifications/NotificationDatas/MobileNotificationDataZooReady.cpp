/*
 * Schedules the reminder for the end of the expedition's production time; without a user or
 * expedition, or with none left, Time stays 0.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataZooReady.h"

#include "Game.h"
#include "User/Expedition/UserExpedition.h"
#include "User/UserData.h"

MobileNotificationDataZooReady::MobileNotificationDataZooReady(int id, std::optional<int> parentId) : MobileNotificationDataBase(id, parentId)
{
    if (Game::User != nullptr && Game::User->Expedition != nullptr) {
        SetTimeIn(Game::User->Expedition->ProductionTimeLeft());
    }
}
