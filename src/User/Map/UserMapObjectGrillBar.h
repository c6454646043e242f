#pragma once
// The grill bar on the map; the grill bar feature keeps its own state.

#include "User/Map/UserMapObject.h"

class UserMapObjectGrillBar : public UserMapObject {
public:
    using UserMapObject::UserMapObject;
};
