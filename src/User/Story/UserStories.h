#pragma once
// The player's story locations by area, each made on first use.

#include "User/Story/UserStoryLocation.h"

#include <map>
#include <memory>

class UserStories {
public:
    UserStoryLocation& GetLocationById(int areaId);

private:
    std::map<int, std::unique_ptr<UserStoryLocation>> _locations;
};
