#pragma once
// A wish decor on the map (the wish tree, the running wheel); its state lives
// in the player's wish decors.

#include "User/Map/UserMapObject.h"

class UserMapObjectWishDecor : public UserMapObject {
public:
    using UserMapObject::UserMapObject;
};
