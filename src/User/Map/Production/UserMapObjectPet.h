#pragma once
// A pet or a pet's house that produces like any building.

#include "User/Map/Production/UserMapObjectProduction.h"

class UserMapObjectPet : public UserMapObjectProduction {
public:
    using UserMapObjectProduction::UserMapObjectProduction;
};
