/*
 * Builds the scene object for one user map object of the party map and equips it in a fixed
 * sequence: data update, scale component, removed check, character, station behaviour. Create
 * drives the sequence and can end it early, so a removed object, or an editor object marked for
 * lack of content, gets no behaviour. BehaviourOf turns the entity type into an enum value, and
 * AddBehaviour turns that value into one component, a lock or nothing. Both are static and share
 * no state with Create beyond their arguments.
 */
#include "Map/MapObjectPartyFactory.h"

#include "Map/Components/MapObjectPartyBarnComponent.h"
#include "Map/Components/MapObjectPartyDressComponent.h"
#include "Map/Components/MapObjectPartyDrinkComponent.h"
#include "Map/Components/MapObjectPartyForestComponent.h"
#include "Map/Components/MapObjectPartyKitchenComponent.h"
#include "Map/Components/MapObjectPartyPremiumComponent.h"
#include "Map/Components/MapObjectPartySpaComponent.h"
#include "Map/Components/MapObjectPartySubmarineComponent.h"
#include "Map/Components/MapObjectPartyTotemComponent.h"
#include "Map/Components/MapObjectScaleComponent.h"
#include "Map/LocationObjectBuilder.h"
#include "Map/MapBase.h"
#include "Map/MapObjectStoryFactory.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Entities/Entity.h"
#include "User/Map/UserMapStoryObject.h"

#include <array>
#include <string_view>
#include <utility>

MapObject* MapObjectPartyFactory::Create(const std::shared_ptr<UserMapObject>& userMapObject)
{
    // The cast also yields null for a null pointer, so that case goes to the base factory together
    // with objects of other kinds.
    auto story = std::dynamic_pointer_cast<UserMapStoryObject>(userMapObject);
    if (story == nullptr) {
        return MapObjectFactory::Create(userMapObject);
    }
    MapObjectStory* mapObject = LocationObjectBuilder::CreateStoryObject(Map, *story);
    if (mapObject == nullptr) {
        return nullptr;
    }
    mapObject->UpdateByUserMapObject(story, true, false);
    mapObject->AddMapComponent<MapObjectScaleComponent>();
    // A removed object is still returned, with its data and scale component, but carries the lock
    // in place of a character and station.
    if (LocationObjectBuilder::StaysRemoved(Map, *story)) {
        LocationObjectBuilder::AddLock(*mapObject, MapObjectStoryFactory::REMOVED_LOCK);
        return mapObject;
    }
    LocationObjectBuilder::AddCharacter(Map, *mapObject, *story);
    // On the editor map an object without art gets its arrow in place of a station.
    if (LocationObjectBuilder::IsEditorMap(Map) && LocationObjectBuilder::MarkIfNoContent(*mapObject, *story)) {
        return mapObject;
    }
    // Without an entity the type stays empty and equals no station name, so outside the editor map
    // such an object gets the static lock.
    const std::string type = story->Entity != nullptr ? story->Entity->Type : std::string();
    AddBehaviour(*mapObject, BehaviourOf(type, LocationObjectBuilder::IsEditorMap(Map)));
    return mapObject;
}

void MapObjectPartyFactory::AddBehaviour(MapObject& mapObject, Behaviour behaviour)
{
    switch (behaviour) {
    case Behaviour::Kitchen: mapObject.AddMapComponent<MapObjectPartyKitchenComponent>(); break;
    case Behaviour::Spa: mapObject.AddMapComponent<MapObjectPartySpaComponent>(); break;
    case Behaviour::Drink: mapObject.AddMapComponent<MapObjectPartyDrinkComponent>(); break;
    case Behaviour::Dress: mapObject.AddMapComponent<MapObjectPartyDressComponent>(); break;
    case Behaviour::Totem: mapObject.AddMapComponent<MapObjectPartyTotemComponent>(); break;
    case Behaviour::Forest: mapObject.AddMapComponent<MapObjectPartyForestComponent>(); break;
    case Behaviour::Submarine: mapObject.AddMapComponent<MapObjectPartySubmarineComponent>(); break;
    case Behaviour::Barn: mapObject.AddMapComponent<MapObjectPartyBarnComponent>(); break;
    case Behaviour::Premium: mapObject.AddMapComponent<MapObjectPartyPremiumComponent>(); break;
    case Behaviour::Static: LocationObjectBuilder::AddLock(mapObject, MapObjectStoryFactory::STATIC_LOCK); break;
    case Behaviour::None: break;
    }
}

MapObjectPartyFactory::Behaviour MapObjectPartyFactory::BehaviourOf(const std::string& entityType, bool onEditorMap)
{
    // Keep the size equal to the number of rows: a spare slot would hold an empty name with
    // Behaviour::None, and an empty type would then match it and miss the static lock.
    static constexpr std::array<std::pair<std::string_view, Behaviour>, 9> STATIONS = {{
        {"party_dinner", Behaviour::Kitchen},
        {"party_spa", Behaviour::Spa},
        {"party_bar", Behaviour::Drink},
        {"party_dress", Behaviour::Dress},
        {"party_totem", Behaviour::Totem},
        {"party_forest", Behaviour::Forest},
        {"party_bathiskaf", Behaviour::Submarine},
        {"party_barn", Behaviour::Barn},
        {"party_premium", Behaviour::Premium},
    }};
    // Names must match in full: "party_spa" gives Spa, while "party_spa_2" falls through to
    // Static, or to None on the editor map.
    for (const auto& [type, behaviour] : STATIONS) {
        if (entityType == type) {
            return behaviour;
        }
    }
    return onEditorMap ? Behaviour::None : Behaviour::Static;
}
