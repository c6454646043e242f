#pragma once
// The shed, where tools and building materials are kept.

#include "User/Map/UserMapObjectStorage.h"

class UserMapObjectShed : public UserMapObjectStorage {
public:
    using UserMapObjectStorage::UserMapObjectStorage;
};
