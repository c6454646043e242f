/*
 * Turns the end of an energy contract on the player's current map into the task's completion.
 * Execute subscribes and hands out a promise that the event resolves, and Dispose drops the
 * subscription. Help works apart from this and only opens a panel on the map's story plane.
 */
#include "Static/Story/Quests/TaskEnergyProd.h"

#include "Game.h"
#include "Map/Components/StoryObjectPlaneComponent.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "UI/Floating/FloatingPanelsManager.h"
#include "UI/Floating/PanelType.h"
#include "User/EnergyContracts/UserMapEnergyContractsComponent.h"
#include "User/Map/UserMap.h"

const ActionType& TaskEnergyProd::Type() const { return LocationQuests::GetTaskType(TYPE); }

engine::Promise<void> TaskEnergyProd::Execute()
{
    const MapBase* map = Game::Map();
    if (auto* contracts = map != nullptr ? map->UserMap().GetUserMapComponent<UserMapEnergyContractsComponent>() : nullptr) {
        _contractEnded = contracts->OnEndContract.Subscribe([this] {
            // Further contracts may end while the subscription lives; only the first resolves the
            // promise.
            if (_taskDeferred.IsPending()) {
                _taskDeferred.Resolve();
            }
        });
    }
    return _taskDeferred;
}

void TaskEnergyProd::GetHelp()
{
    LocationTask::GetHelp();
    const MapBase* map = Game::Map();
    auto* plane = map != nullptr ? map->GetComponentInChildren<StoryObjectPlaneComponent>() : nullptr;
    // The panel manager is asked for only when a plane exists, since the panel needs its map
    // object.
    if (FloatingPanelsManager* panels = plane != nullptr ? Game::FloatingPanels() : nullptr) {
        panels->OpenVariablePanel(PanelType::TaskHelp, *plane->MapObject, true);
    }
}

void TaskEnergyProd::Dispose()
{
    LocationTask::Dispose();
    _contractEnded.Dispose();
}
