#pragma once
// The factory of the estate maps. An estate object bound to an object of
// another map is shown as that object, at the estate object's cell and with
// the estate object's scale; an estate object is an estate scene object with
// a uniform scale and the components of its skin, bubble, region or order
// board; every other object is made as on the farm.

#include "Map/MapObjectFactory.h"

#include <memory>
#include <string>

class MapObjectEstate;
class UserMapObjectEstate;

class MapObjectEstateFactory : public MapObjectFactory {
public:
    using MapObjectFactory::MapObjectFactory;

    // Null for a bound object whose target is gone: the binding has no scene object of its own.
    MapObject* Create(const std::shared_ptr<UserMapObject>& userMapObject) override;

    static constexpr int BUBBLE_SORTING_ORDER = 101;
    static constexpr const char* ORDER_BOARD_TYPE = "order_board";
    // A floor lies under the room's furniture.
    static constexpr int FLOOR_SORTING_ORDER = 99;
    static constexpr float INHABITANT_SCALE = 1.2f;

private:
    MapObject* CreateEstateObject(const std::shared_ptr<UserMapObjectEstate>& userMapObject);
    static void AddEstateComponents(MapObjectEstate& mapObject, const UserMapObjectEstate& userMapObject);
    // An inhabitant dressed in a clothes pack of the player's character.
    static void AddClothes(MapObjectEstate& mapObject, const std::string& pack);
};
