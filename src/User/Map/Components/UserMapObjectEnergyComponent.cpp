/*
 * Tracks the energy spent on an obstacle and removes the object once enough is spent. Server
 * records and both request methods end in SetEnergy, which compares the count with the object's
 * EnergyCount. Paying and sending come before that step, because the removal may destroy this
 * component.
 */
#include "User/Map/Components/UserMapObjectEnergyComponent.h"

#include "BuildSettings/BuildSettings.h"
#include "Game.h"
#include "Network/Queries/Operations/Api/Story/StoryObjectRemoveOperation.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMapObject.h"
#include "Static/Areas/Area.h"
#include "User/Map/UserMap.h"
#include "User/Map/UserMapRequests.h"
#include "User/Map/UserMapStoryObject.h"
#include "User/Story/UserStoryEnergy.h"
#include "User/UserData.h"

void UserMapObjectEnergyComponent::Update(const ServerUserMapObject& objData)
{
    // Zero counts as no value, so a record cannot set the spent energy back to 0.
    if (objData.Energy != 0) {
        SetEnergy(objData.Energy);
    }
}

void UserMapObjectEnergyComponent::SetEnergy(int count)
{
    Energy = count;
    ::UserMapStoryObject* object = UserMapStoryObject();
    // An object already removed is not removed a second time; the count is still stored.
    if (object == nullptr || object->IsRemoved) {
        return;
    }
    // With an EnergyCount of 5, a count of 4 leaves the object standing, while 5 or SPENT removes
    // it.
    if (Energy < 0 || Energy >= object->EnergyCount()) {
        // Clearing the components destroys this one: nothing of it is used after.
        object->Remove(true, std::nullopt, true);
    }
}

void UserMapObjectEnergyComponent::AddEnergyRequest(int count, bool needRequest, int playerX, int playerY,
    const AdOptions* adOptionsDouble, const AdOptions* adOptionsRemove)
{
    if (needRequest) {
        Request(count, playerX, playerY, 0, adOptionsDouble, adOptionsRemove);
    }
    // The request carries just the added part, this the sum: with 2 spent and 3 more, 3 is paid
    // and sent and 5 is stored.
    SetEnergy(Energy + count);
}

void UserMapObjectEnergyComponent::SetEnergyRequest(int count, bool needRequest, int playerX, int playerY,
    int itemsPriory, const AdOptions* adOptionsDouble, const AdOptions* adOptionsRemove)
{
    // Replaced before use, since SetEnergy takes a negative count as fully spent and would remove
    // the object at once. Without a story object the count becomes 0.
    if (count == -1) {
        const ::UserMapStoryObject* object = UserMapStoryObject();
        count = object != nullptr ? object->GetClickCountLeft() : 0;
    }
    if (needRequest) {
        Request(count, playerX, playerY, itemsPriory, adOptionsDouble, adOptionsRemove);
    }
    SetEnergy(count);
}

void UserMapObjectEnergyComponent::Request(int count, int playerX, int playerY, int itemsPriory,
    const AdOptions* adOptionsDouble, const AdOptions* adOptionsRemove) const
{
    if (Game::User != nullptr && Game::User->StoryEnergy != nullptr) {
        Game::User->StoryEnergy->RemoveEnergy(count);
    }
    const ::UserMap* map = UserMap();
    const ::UserMapObject* object = UserMapObject();
    // The energy is already taken from the user here; in the farm editor, or without a map or
    // object, just the command is left out.
    if (BuildSettings::IsFarmEditor() || map == nullptr || object == nullptr) {
        return;
    }
    UserMapRequests::Queue(std::make_shared<StoryObjectRemoveOperation>(map->Area().Id, object->Id, count, playerX,
        playerY, itemsPriory, adOptionsDouble, adOptionsRemove));
}
