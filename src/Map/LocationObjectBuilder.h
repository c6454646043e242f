#pragma once
// The steps the story and party maps and their factories share: the story
// scene object at its entity's size, the character components by the model's
// character, the interaction components, the locks of objects that are not
// tapped, and the player's figure that story scripts drive.

#include <memory>

class MapBase;
class MapObject;
class MapObjectStory;
class UserMapObject;
class UserMapStoryObject;

class LocationObjectBuilder {
public:
    LocationObjectBuilder() = delete;

    static constexpr int DEF_PATH_LENGTH_TO_PORTAL = 15;

    // The farm editor's map shows every object as it is: nothing is locked there.
    static bool IsEditorMap(const MapBase& map);
    // Null for a model without an entity (logged).
    static MapObjectStory* CreateStoryObject(MapBase& map, const UserMapStoryObject& userMapObject);
    // A removed object that stays after clearing, not on the editor map.
    static bool StaysRemoved(const MapBase& map, const UserMapStoryObject& userMapObject);
    static void AddLock(MapObject& mapObject, const char* key);
    // On the editor map an object whose entity has no art gets an arrow to
    // tap; whether it got one.
    static bool MarkIfNoContent(MapObject& mapObject, const UserMapStoryObject& userMapObject);
    // The player's character becomes the map's player; any other character
    // walks by itself.
    static void AddCharacter(MapBase& map, MapObject& mapObject, const UserMapObject& userMapObject);
    // A walk-through script lets characters walk through the object; a click
    // script runs when it is tapped.
    static void AddInteraction(MapObject& mapObject, const UserMapObject& userMapObject);
    // A model object of the player's own on the map: the largest id and the fake entity.
    static std::shared_ptr<UserMapObject> PlayerModel(MapBase& map);
    // The figure, already on the map, becomes the map's player: it shows the
    // model on one cell and gets its clothes.
    static void PlacePlayer(MapBase& map, MapObject& player, std::shared_ptr<UserMapObject> model);
    // PlacePlayer, then the lock key "pers" and its story character.
    static void MakePlayer(MapBase& map, MapObject& player, std::shared_ptr<UserMapObject> model);
};
