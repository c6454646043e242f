/*
 * Holds the building steps for story and party maps as static functions without state of their
 * own. A factory first makes the scene object from the model's entity, then adds locks, a
 * character and interaction components as the model asks. The player's figure takes another path:
 * PlayerModel makes its model, and PlacePlayer or MakePlayer binds figure, model and map together.
 */
#include "Map/LocationObjectBuilder.h"

#include "GameLogger.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/Components/MapObjectNoContentContentComponent.h"
#include "Map/Components/MapObjectPersBuilderComponent.h"
#include "Map/Components/MapObjectPersComponent.h"
#include "Map/Components/MapObjectStoryPersComponent.h"
#include "Map/Components/StoryObjectClickScriptComponent.h"
#include "Map/MapObjectStoryFactory.h"
#include "Map/MapBase.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Entities/EntityStory.h"
#include "Static/Story/NpcScripts/NPCScript.h"
#include "User/Map/Components/UserMapObjectAbstractPersComponent.h"
#include "User/Map/Components/UserMapObjectInteractionComponent.h"
#include "User/Map/UserMapStoryObject.h"

#include <limits>
#include <memory>
#include <string>
#include <utility>

bool LocationObjectBuilder::IsEditorMap(const MapBase& map) { return map.Kind() == MapKind::MapFarmEditor; }

MapObjectStory* LocationObjectBuilder::CreateStoryObject(MapBase& map, const UserMapStoryObject& userMapObject)
{
    const Entity* entity = userMapObject.Entity.get();
    if (entity == nullptr) {
        GameLogger::warning("No entity for object id = " + std::to_string(userMapObject.Id));
        return nullptr;
    }
    // The object is created in the map at the entity's size, but it does not show the model yet;
    // the caller still has to pass the model on.
    auto& mapObject = map.CreateIsoObject<MapObjectStory>({entity->SizeX(), entity->SizeY()});
    mapObject.SceneClass = "MapObjectStory";
    mapObject.AvailableTiles = entity->GetAvailableTiles();
    return &mapObject;
}

bool LocationObjectBuilder::StaysRemoved(const MapBase& map, const UserMapStoryObject& userMapObject)
{
    // Both flags of the model must hold: one that is merely removed does not stay.
    return !IsEditorMap(map) && userMapObject.IsRemoved && userMapObject.NotRemoveAfter();
}

void LocationObjectBuilder::AddLock(MapObject& mapObject, const char* key)
{
    mapObject.AddMapComponent<MapObjectLockKeysComponent>().AddKey(key);
}

bool LocationObjectBuilder::MarkIfNoContent(MapObject& mapObject, const UserMapStoryObject& userMapObject)
{
    // A model without a story entity counts as having content and gets no mark. The kind of map is
    // not tested here, so limiting the mark to the editor map is up to the caller.
    const EntityStory* entity = userMapObject.StoryEntity();
    if (entity == nullptr || !entity->NoContent) {
        return false;
    }
    mapObject.AddMapComponent<MapObjectNoContentContentComponent>();
    return true;
}

void LocationObjectBuilder::AddCharacter(MapBase& map, MapObject& mapObject, const UserMapObject& userMapObject)
{
    const auto* character = userMapObject.GetUserMapComponent<UserMapObjectAbstractPersComponent>();
    if (character == nullptr) {
        return;
    }
    if (character->IsPlayer()) {
        mapObject.AddMapComponent<MapObjectStoryPersComponent>();
        // The map's player is replaced without a check, so with two player characters the later
        // one wins.
        map.Player = &mapObject;
        return;
    }
    mapObject.AddMapComponent<MapObjectPersComponent>();
}

void LocationObjectBuilder::AddInteraction(MapObject& mapObject, const UserMapObject& userMapObject)
{
    const auto* interaction = userMapObject.GetUserMapComponent<UserMapObjectInteractionComponent>();
    if (interaction == nullptr) {
        return;
    }
    // The two scripts are independent: an object may have both, one or neither.
    if (interaction->WalkThrowScript() != nullptr) {
        mapObject.SetCanMoveThrow(true);
    }
    if (std::shared_ptr<NPCScript> script = interaction->ClickScript()) {
        mapObject.AddMapComponent<StoryObjectClickScriptComponent>().Init(std::move(script), interaction->ClickNpcObjectId());
    }
}

std::shared_ptr<UserMapObject> LocationObjectBuilder::PlayerModel(MapBase& map)
{
    // The id is not -1, so MapBase::GetByUserMapObject finds the figure by id and not by cell and
    // entity. Each call makes a new model with the same id, so a lookup by id cannot tell two such
    // figures on one map apart.
    return std::make_shared<UserMapObject>(std::numeric_limits<int>::max(), Entity::GetFake(), &map.UserMap());
}

void LocationObjectBuilder::PlacePlayer(MapBase& map, MapObject& player, std::shared_ptr<UserMapObject> model)
{
    // Set before the update, so whatever the update runs already finds this figure as the map's
    // player.
    map.Player = &player;
    player.UpdateByUserMapObject(std::move(model), true, true);
    player.AddMapComponent<MapObjectPersBuilderComponent>();
}

void LocationObjectBuilder::MakePlayer(MapBase& map, MapObject& player, std::shared_ptr<UserMapObject> model)
{
    PlacePlayer(map, player, std::move(model));
    AddLock(player, MapObjectStoryFactory::PERS_LOCK);
    player.AddMapComponent<MapObjectStoryPersComponent>().PathLengthToPortal = DEF_PATH_LENGTH_TO_PORTAL;
}
