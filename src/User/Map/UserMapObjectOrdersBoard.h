#pragma once
// The car orders board on the farm; the orders feature keeps its own state.

#include "User/Map/UserMapObject.h"

class UserMapObjectOrdersBoard : public UserMapObject {
public:
    using UserMapObject::UserMapObject;
};
