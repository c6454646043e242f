#include "User/Story/UserStories.h"

UserStory& UserStories::GetLocationById(int areaId)
{
    auto& location = _locations[areaId];
    if (location == nullptr) {
        location = std::make_unique<UserStory>(areaId);
    }
    return *location;
}
