#pragma once
// The player map of an estate: a story location whose rooms open region by region.

#include "User/Map/UserMapStory.h"

class UserMapEstate : public UserMapStory {
public:
    using UserMapStory::UserMapStory;
};
