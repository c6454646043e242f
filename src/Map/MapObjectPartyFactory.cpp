#include "Map/MapObjectPartyFactory.h"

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
    if (LocationObjectBuilder::StaysRemoved(Map, *story)) {
        LocationObjectBuilder::AddLock(*mapObject, MapObjectStoryFactory::REMOVED_LOCK);
        return mapObject;
    }
    LocationObjectBuilder::AddCharacter(Map, *mapObject, *story);
    // The party stations' own components come with the party's windows; until
    // then a station stays unlocked and only objects of no station are locked.
    const std::string type = story->Entity != nullptr ? story->Entity->Type : std::string();
    if (BehaviourOf(type, LocationObjectBuilder::IsEditorMap(Map)) == Behaviour::Static) {
        LocationObjectBuilder::AddLock(*mapObject, MapObjectStoryFactory::STATIC_LOCK);
    }
    return mapObject;
}

MapObjectPartyFactory::Behaviour MapObjectPartyFactory::BehaviourOf(const std::string& entityType, bool onEditorMap)
{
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
    for (const auto& [type, behaviour] : STATIONS) {
        if (entityType == type) {
            return behaviour;
        }
    }
    return onEditorMap ? Behaviour::None : Behaviour::Static;
}
