/*
 * Schedules the reminder for when story energy will have refilled completely.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataEnergyReady.h"

#include "Game.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"

MobileNotificationDataEnergyReady::MobileNotificationDataEnergyReady(int id, std::optional<int> parentId) : MobileNotificationDataBase(id, parentId)
{
    const auto* energy = Game::User != nullptr ? Game::User->StoryEnergy.get() : nullptr;
    // Energy at or above the maximum has nothing to wait for, so the refill time is asked only
    // below it.
    if (energy != nullptr && energy->Energy() < energy->MaxEnergy) {
        SetTimeIn(energy->TimeLeftForFullEnergy());
    }
}
