#pragma once
// The current player's story decor by area, from the "story_decor" section;
// an area's progress is made on first use and kept.

#include "User/Story/Decor/UserDecorAreaProgress.h"

#include <map>

struct ServerUser;

class UserStoriesDecor {
public:
    UserDecorAreaProgress& operator[](int areaId) { return _areas[areaId]; }
    // Nothing without a "story_decor" section.
    void Update(const ServerUser& record);

private:
    std::map<int, UserDecorAreaProgress> _areas;
};
