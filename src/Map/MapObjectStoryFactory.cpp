/*
 * Turns a user's story object into a scene object and attaches the components that its entity data
 * calls for. Create runs the whole sequence; BehaviourOf picks one behaviour from the entity and
 * the user components, and AddBehaviour attaches it. A setting decides whether the data update
 * comes before the components, with no cloud component at all, or after them. The order matters in
 * one more place: TryAddCloud looks at the components already attached, so it has to follow
 * AddBehaviour.
 */
#include "Map/MapObjectStoryFactory.h"

#include "Game.h"
#include "Map/Components/MapObjectChestPanelComponent.h"
#include "Map/Components/MapObjectEnergyContainerPanelComponent.h"
#include "Map/Components/MapObjectProductionComponent.h"
#include "Map/Components/MapObjectScaleComponent.h"
#include "Map/Components/MapObjectUnderCloudComponent.h"
#include "Map/Components/StoryObjectContainerComponent.h"
#include "Map/Components/StoryObjectJungleComponent.h"
#include "Map/Components/StoryObjectLockerComponent.h"
#include "Map/Components/StoryObjectLockerContainerComponent.h"
#include "Map/Components/StoryObjectPlaneComponent.h"
#include "Map/Components/StoryPresetDynamiteComponent.h"
#include "Map/LocationObjectBuilder.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Items/Item.h"
#include "Static/Settings.h"
#include "User/Map/Components/UserMapObjectProductionComponent.h"
#include "User/Map/UserMapStoryObject.h"

#include <algorithm>

namespace {

// Missing settings count as false, which selects the path with cloud components and the late
// update.
bool CreateBehindClouds()
{
    const ::Settings* settings = Game::Settings();
    return settings != nullptr && settings->CREATE_OBJECTS_BEHIND_CLOUDS;
}

// A container that goes once opened and gives story energy.
bool ContainerHoldsStoryEnergy(const UserMapStoryObject& story)
{
    const EntityStory* entity = story.StoryEntity();
    if (entity == nullptr || entity->Type != "container" || entity->NotRemoveAfter) {
        return false;
    }
    // One story energy item among the outputs is enough. An empty list gives false, and outputs
    // whose item cannot be resolved are passed over.
    return std::any_of(entity->OutItems.begin(), entity->OutItems.end(), [](const ItemCount& out) {
        const std::shared_ptr<Item> item = out.GetItem();
        return item != nullptr && item->IsStoryEnergy();
    });
}

} // namespace

MapObject* MapObjectStoryFactory::Create(const std::shared_ptr<UserMapObject>& userMapObject)
{
    auto story = std::dynamic_pointer_cast<UserMapStoryObject>(userMapObject);
    if (story == nullptr) {
        return MapObjectFactory::Create(userMapObject);
    }
    MapObjectStory* mapObject = LocationObjectBuilder::CreateStoryObject(Map, *story);
    if (mapObject == nullptr) {
        return nullptr;
    }
    // Read once, so that the two update branches below exclude each other and the object is
    // updated exactly once here.
    const bool behindClouds = CreateBehindClouds();
    if (behindClouds) {
        mapObject->UpdateByUserMapObject(story, true, false);
    }
    mapObject->AddMapComponent<MapObjectScaleComponent>();
    // A removed object gets the lock in place of behaviour, character and interaction, yet the
    // function goes on: the marking, cloud, update and energy panel steps below still apply to it.
    if (LocationObjectBuilder::StaysRemoved(Map, *story)) {
        LocationObjectBuilder::AddLock(*mapObject, REMOVED_LOCK);
    } else {
        AddBehaviour(*mapObject, *story);
        LocationObjectBuilder::AddCharacter(Map, *mapObject, *story);
        LocationObjectBuilder::AddInteraction(*mapObject, *story);
    }
    const bool onEditorMap = LocationObjectBuilder::IsEditorMap(Map);
    if (onEditorMap) {
        LocationObjectBuilder::MarkIfNoContent(*mapObject, *story);
    }
    // The cloud component is attached before the update, so the update runs on an object that
    // already has it. On the editor map the cloud is left out but the update still runs.
    if (!behindClouds) {
        if (!onEditorMap) {
            TryAddCloud(*mapObject, *story);
        }
        mapObject->UpdateByUserMapObject(story, true, false);
    }
    if (ContainerHoldsStoryEnergy(*story)) {
        mapObject->AddMapComponent<MapObjectEnergyContainerPanelComponent>();
    }
    return mapObject;
}

// The first matching rule wins, so the order of the checks is part of the result. A missing entity
// skips the entity rules but can still give Production through the user component.
MapObjectStoryFactory::Behaviour MapObjectStoryFactory::BehaviourOf(const UserMapStoryObject& userMapObject, bool onEditorMap)
{
    const EntityStory* entity = userMapObject.StoryEntity();
    const std::string type = entity != nullptr ? entity->Type : std::string();
    if (type == "dynamite") {
        return Behaviour::Dynamite;
    }
    // Input items outrank the plain container rule: a container with inputs becomes
    // LockerContainer, one without them Container, and any other type with inputs except dynamite
    // becomes Locker.
    if (entity != nullptr && !entity->InItems().empty()) {
        return type == "container" ? Behaviour::LockerContainer : Behaviour::Locker;
    }
    if (type == "container") {
        return Behaviour::Container;
    }
    // Zero counts as an energy value here; only a negative count passes on. A "plane" without
    // inputs is therefore Jungle at EnergyCount 0 and Plane at -1.
    if (entity != nullptr && entity->EnergyCount >= 0) {
        return Behaviour::Jungle;
    }
    if (type == "plane") {
        return Behaviour::Plane;
    }
    if (userMapObject.GetUserMapComponent<UserMapObjectProductionComponent>() != nullptr) {
        return Behaviour::Production;
    }
    return onEditorMap ? Behaviour::None : Behaviour::Static;
}

void MapObjectStoryFactory::AddBehaviour(MapObject& mapObject, const UserMapStoryObject& userMapObject) const
{
    switch (BehaviourOf(userMapObject, LocationObjectBuilder::IsEditorMap(Map))) {
    case Behaviour::Dynamite:
        mapObject.AddMapComponent<StoryPresetDynamiteComponent>();
        break;
    // The one behaviour that brings two components: the locker itself and its chest panel.
    case Behaviour::LockerContainer:
        mapObject.AddMapComponent<StoryObjectLockerContainerComponent>();
        mapObject.AddMapComponent<MapObjectChestPanelComponent>();
        break;
    case Behaviour::Locker:
        mapObject.AddMapComponent<StoryObjectLockerComponent>();
        break;
    case Behaviour::Container:
        mapObject.AddMapComponent<StoryObjectContainerComponent>();
        break;
    case Behaviour::Jungle:
        mapObject.AddMapComponent<StoryObjectJungleComponent>();
        break;
    case Behaviour::Plane:
        mapObject.AddMapComponent<StoryObjectPlaneComponent>();
        break;
    case Behaviour::Production:
        mapObject.AddMapComponent<MapObjectProductionComponent>();
        break;
    case Behaviour::Static:
        LocationObjectBuilder::AddLock(mapObject, STATIC_LOCK);
        break;
    // Reached by None, which BehaviourOf returns on the editor map, and leaves the object without
    // behaviour or lock.
    default:
        break;
    }
}

// Particles, the map's player and objects with the plane component stay free of the cloud
// component. An object without a container cannot be recognised as the player, and one without an
// entity does not count as particles, so neither is exempt on that ground.
void MapObjectStoryFactory::TryAddCloud(MapObject& mapObject, const UserMapObject& userMapObject)
{
    const MapBase* map = mapObject.Container();
    const bool isPlayer = map != nullptr && map->Player.Get() == &mapObject;
    const bool isParticles = userMapObject.Entity != nullptr && userMapObject.Entity->Type == "particles";
    if (!isParticles && !isPlayer && !mapObject.HasMapComponent<StoryObjectPlaneComponent>()) {
        mapObject.AddMapComponent<MapObjectUnderCloudComponent>();
    }
}
