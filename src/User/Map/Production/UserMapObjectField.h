#pragma once
// A field: crops grow in its one slot.

#include "User/Map/Production/UserMapObjectProduction.h"

class UserMapObjectField : public UserMapObjectProduction {
public:
    using UserMapObjectProduction::UserMapObjectProduction;
};
