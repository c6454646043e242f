#pragma once
// A wish decor on the map (the wish tree, the running wheel); its state lives
// in the player's wish decors. A decor may change its model during its life:
// the map row then names another entity.

#include "User/Map/UserMapObject.h"

class UserMapObjectWishDecor : public UserMapObject {
public:
    using UserMapObject::UserMapObject;

    void UpdateBase(const MapRow& mapData) override;
};
