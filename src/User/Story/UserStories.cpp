#include "User/Story/UserStories.h"

UserStoryLocation& UserStories::GetLocationById(int areaId)
{
    auto& location = _locations[areaId];
    if (location == nullptr) {
        location = std::make_unique<UserStoryLocation>(areaId);
    }
    return *location;
}
