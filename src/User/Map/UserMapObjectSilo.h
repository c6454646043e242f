#pragma once
// The silo, where crops are kept.

#include "User/Map/UserMapObjectStorage.h"

class UserMapObjectSilo : public UserMapObjectStorage {
public:
    using UserMapObjectStorage::UserMapObjectStorage;
};
