#pragma once
// An object the map starts with that the player may clear away.

#include "User/Map/UserMapObject.h"

class UserMapObjectPresetRemovable : public UserMapObject {
public:
    using UserMapObject::UserMapObject;
};
