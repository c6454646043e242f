#pragma once
// The fish storage, where the catch is kept.

#include "User/Map/UserMapObjectStorage.h"

class UserMapObjectFishStorage : public UserMapObjectStorage {
public:
    using UserMapObjectStorage::UserMapObjectStorage;
};
