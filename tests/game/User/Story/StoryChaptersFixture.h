#pragma once
// Builds a player's story chapters the way a "story_areas" section does, so
// tests reach island states through progress records, as the game does.

#include "Network/Queries/ServerObjects/Story/ServerStoryIsland.h"
#include "User/Story/UserStories.h"

#include <optional>
#include <vector>

namespace test {

struct StoryIslandRecord {
    StoryIslandRecord(int chapter, int island, int areaId, std::optional<int> reward = std::nullopt, bool disabled = false)
        : Chapter(chapter), Island(island), AreaId(areaId), Reward(reward), Disabled(disabled)
    {
    }

    int Chapter;
    int Island;
    int AreaId;
    std::optional<int> Reward;
    bool Disabled;
};

// One "story_areas" update holding the islands given.
inline void UpdateStoryAreas(UserStories& stories, const std::vector<StoryIslandRecord>& islands)
{
    UserStoryChapters::Section section;
    for (const StoryIslandRecord& island : islands) {
        ServerStoryIsland record;
        record.Id = island.AreaId;
        record.Reward = island.Reward;
        record.IsDisabled = island.Disabled;
        section[island.Chapter][island.Island] = record;
    }
    stories.Chapters.Update(&section);
}

// Sets a location's status and end time, then lets the chapters find the current island again.
inline void SetStoryProgress(UserStories& stories, int areaId, const char* status, std::int64_t endTime = 0)
{
    UserStory& story = stories.GetLocationById(areaId);
    story.StoryProgress.UpdateStatus(status);
    story.Time.EndTime = endTime;
    stories.Chapters.CalculateCurrentIsland(true);
    stories.Chapters.CalculateCurrentIsland(false);
}

} // namespace test
