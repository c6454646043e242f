/*
 * Goes through the user's maps, asks the story ones for their energy contracts and schedules one
 * reminder for the longest time until done.
 */
#include "Platform/Mobile/Notifications/NotificationDatas/MobileNotificationDataPlaneGeneratorReady.h"

#include "Game.h"
#include "Static/Areas/Area.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"

#include <algorithm>

MobileNotificationDataPlaneGeneratorReady::MobileNotificationDataPlaneGeneratorReady(int id, std::optional<int> parentId) : MobileNotificationDataBase(id, parentId)
{
    if (Game::User == nullptr || Game::User->Maps == nullptr) {
        return;
    }
    std::int64_t longest = 0;
    for (const auto& [areaId, map] : Game::User->Maps->Maps()) {
        // A map outside the story, or a story map without the component, yields null and is
        // skipped, so it neither adds to the longest wait nor stops the loop.
        const auto* contracts = map->Area().IsStory() ? map->GetUserMapComponent<UserMapEnergyContractsComponent>() : nullptr;
        if (contracts != nullptr) {
            longest = std::max(longest, contracts->MaxDoneTimeLeft());
        }
    }
    SetTimeIn(longest);
}
