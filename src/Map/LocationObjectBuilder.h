#pragma once
// The steps the story and party factories share: the story scene object at
// its entity's size, the character components by the model's character, the
// interaction components, and the locks of objects that are not tapped.

#include <memory>

class MapBase;
class MapObject;
class MapObjectStory;
class UserMapObject;
class UserMapStoryObject;

class LocationObjectBuilder {
public:
    LocationObjectBuilder() = delete;

    // The farm editor's map shows every object as it is: nothing is locked there.
    static bool IsEditorMap(const MapBase& map);
    // Null for a model without an entity (logged).
    static MapObjectStory* CreateStoryObject(MapBase& map, const UserMapStoryObject& userMapObject);
    // A removed object that stays after clearing, not on the editor map.
    static bool StaysRemoved(const MapBase& map, const UserMapStoryObject& userMapObject);
    static void AddLock(MapObject& mapObject, const char* key);
    // The player's character becomes the map's player; any other character
    // walks by itself.
    static void AddCharacter(MapBase& map, MapObject& mapObject, const UserMapObject& userMapObject);
    // A walk-through script lets characters walk through the object.
    static void AddInteraction(MapObject& mapObject, const UserMapObject& userMapObject);
};
