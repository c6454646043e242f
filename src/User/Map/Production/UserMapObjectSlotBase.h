#pragma once
// A slot that belongs to a production building.

#include "User/Map/Production/UserMapObjectSlotAbstract.h"

class UserMapObjectProduction;

class UserMapObjectSlotBase : public UserMapObjectSlotAbstract {
public:
    UserMapObjectSlotBase(int id, UserMapObjectProduction& owner) : UserMapObjectSlotAbstract(id), UserMapObject(&owner)
    {
    }

    // The owner outlives its slots.
    UserMapObjectProduction* UserMapObject;
};
