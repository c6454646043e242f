#pragma once
// The walking order characters of the own farm, one per order. The characters
// register here as they come; walking them in and out is not modelled yet.

#include "engine/scene/Handle.h"

#include <vector>

class MapObjectPersOrder;
class UserPersOrder;

class MapPersOrderController {
public:
    void Add(MapObjectPersOrder& character);
    // The character of the order, or none.
    MapObjectPersOrder* GetByUserPersOrder(const UserPersOrder& order) const;
    // Forgets every character.
    void Dispose();

private:
    std::vector<engine::Handle<MapObjectPersOrder>> _characters;
};
