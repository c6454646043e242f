#pragma once
// A player's maps by area id, each made on first use from the catalogue's area.

#include "User/Map/UserMap.h"

#include <map>
#include <memory>
#include <string>

class UserMaps {
public:
    explicit UserMaps(std::string ownerUid) : _ownerUid(std::move(ownerUid)) {}

    // Null when the catalogue has no such area (or no catalogue is loaded).
    UserMap* operator[](int areaId);
    UserMap* Farm();
    UserMap* Zoo();

private:
    std::string _ownerUid;
    std::map<int, std::unique_ptr<UserMap>> _maps;
};
