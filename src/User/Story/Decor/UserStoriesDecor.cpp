/*
 * Merges the record's decor section area by area, so areas it leaves out keep their progress.
 */
#include "User/Story/Decor/UserStoriesDecor.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"

void UserStoriesDecor::Update(const ServerUser& record)
{
    if (!record.StoryDecors) {
        return;
    }
    for (const auto& [areaId, area] : *record.StoryDecors) {
        _areas[areaId].Update(area);
    }
}
