#pragma once
// The helicopter pad of the estate: a production building whose scene object
// sends its helicopter away while it produces.

#include "User/Map/Production/UserMapObjectProduction.h"

class UserMapObjectHelicopterProduction : public UserMapObjectProduction {
public:
    using UserMapObjectProduction::UserMapObjectProduction;
};
