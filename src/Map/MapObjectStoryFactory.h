#pragma once
// The factory of story islands: a story object becomes a story scene object
// with its behaviour component, its character and interaction components, and
// waits under the clouds until they open; every other object is made as on
// the farm. A cleared object that stays on the island is locked instead.

#include "Map/MapObjectFactory.h"

#include <memory>

class UserMapStoryObject;

class MapObjectStoryFactory : public MapObjectFactory {
public:
    static constexpr const char* REMOVED_LOCK = "removed";
    static constexpr const char* STATIC_LOCK = "static";
    static constexpr const char* PERS_LOCK = "pers";

    // What a story object does when tapped, by the first rule that matches.
    enum class Behaviour { None, Dynamite, LockerContainer, Locker, Container, Jungle, Plane, Production, Static };

    using MapObjectFactory::MapObjectFactory;

    MapObject* Create(const std::shared_ptr<UserMapObject>& userMapObject) override;

    // None on the editor map when no rule matches: nothing is locked there.
    static Behaviour BehaviourOf(const UserMapStoryObject& userMapObject, bool onEditorMap);
    // Under the clouds, but particles, the map's player and planes.
    static void TryAddCloud(MapObject& mapObject, const UserMapObject& userMapObject);

private:
    void AddBehaviour(MapObject& mapObject, const UserMapStoryObject& userMapObject) const;
};
