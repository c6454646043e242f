#pragma once
// An object of an estate map: a floor, a wall, furniture, an inhabitant, a
// region point or a bubble. What sets the kinds apart comes with their components.

#include "User/Map/UserMapLocationObject.h"

class EntityEstate;

class UserMapObjectEstate : public UserMapLocationObject {
public:
    using UserMapLocationObject::UserMapLocationObject;

    // None for an entity of another kind.
    const EntityEstate* EstateEntity() const;
};
