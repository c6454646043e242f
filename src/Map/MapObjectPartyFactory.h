#pragma once
// The factory of the party map: a story object becomes a story scene object
// with its character component and the component of the party station its
// entity type names; every other object is made as on the farm. Objects of no
// station are locked, but on the editor map.

#include "Map/MapObjectFactory.h"

#include <memory>
#include <string>

class MapObjectPartyFactory : public MapObjectFactory {
public:
    // The party behaviour an entity type names, by the first rule that matches.
    enum class Behaviour { None, Kitchen, Spa, Drink, Dress, Totem, Forest, Submarine, Barn, Premium, Static };

    using MapObjectFactory::MapObjectFactory;

    MapObject* Create(const std::shared_ptr<UserMapObject>& userMapObject) override;

    // None on the editor map when no type matches.
    static Behaviour BehaviourOf(const std::string& entityType, bool onEditorMap);

private:
    static void AddBehaviour(MapObject& mapObject, Behaviour behaviour);
};
