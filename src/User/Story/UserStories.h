#pragma once
// The player's story locations by area, each made on first use.

#include "User/Story/UserStory.h"
#include "User/Story/UserStoryChapters.h"

#include <map>
#include <memory>

class UserStories {
public:
    UserStory& GetLocationById(int areaId);

    UserStoryChapters Chapters;

private:
    std::map<int, std::unique_ptr<UserStory>> _locations;
};
