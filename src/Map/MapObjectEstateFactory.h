#pragma once
// The factory of the estate maps. An estate object bound to an object of
// another map is shown as that object, at the estate object's cell and with
// the estate object's scale; an estate object is an estate scene object with
// a uniform scale; every other object is made as on the farm.

#include "Map/MapObjectFactory.h"

#include <memory>

class UserMapObjectEstate;

class MapObjectEstateFactory : public MapObjectFactory {
public:
    using MapObjectFactory::MapObjectFactory;

    // Null for a bound object whose target is gone: the binding has no scene object of its own.
    MapObject* Create(const std::shared_ptr<UserMapObject>& userMapObject) override;

private:
    MapObject* CreateEstateObject(const std::shared_ptr<UserMapObjectEstate>& userMapObject);
};
