/*
 * Adds one fixed set of components to the map it is given and keeps no state, so later code
 * reaches them through the map.
 */
#include "User/Map/LocationMapComponents.h"

#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Map/Balloon/UserMapBalloonComponent.h"
#include "User/Map/Components/StaticComponents/UserMapRegexComponent.h"
#include "User/Map/Components/UserMapItemsStatisticComponent.h"
#include "User/Map/Components/UserMapPersComponent.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserMapQuestComponent.h"

void AddLocationMapComponents(UserMap& map)
{
    map.AddMapComponent<UserMapItemsStatisticComponent>();
    map.AddMapComponent<UserMapPersComponent>();
    // MapAssetsPreload::QuestSoundPaths looks this component up; on a map without it, the list of
    // quest sounds is empty.
    map.AddMapComponent<UserMapQuestComponent>();
    map.AddMapComponent<UserMapEnergyContractsComponent>();
    map.AddMapComponent<UserMapBalloonComponent>();
    map.AddMapComponent<UserMapRegexComponent>();
}
