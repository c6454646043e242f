#pragma once
// An object of an estate map: a floor, a wall, furniture, an inhabitant or a
// bubble. What sets the kinds apart comes with their components.

#include "User/Map/UserMapObject.h"

class UserMapObjectEstate : public UserMapObject {
public:
    using UserMapObject::UserMapObject;
};
