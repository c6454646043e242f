#pragma once
// A zoo attraction on the map: a production building that can stand in the
// zoo. The player's maps look its completed slots up for the zoo's alarm.

#include "User/Map/Production/UserMapObjectProduction.h"

class UserMapObjectAttraction : public UserMapObjectProduction {
public:
    using UserMapObjectProduction::UserMapObjectProduction;
};
