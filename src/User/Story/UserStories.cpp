/*
 * Keeps one story object per area, feeds it from server records and answers queries over the set.
 * GetLocationById makes a missing story, so the data pass and the time pass may each be the first
 * to mention an area. The list queries start from GetAllEventStories and narrow its sorted result.
 */
#include "User/Story/UserStories.h"

#include "GameLogger.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"

#include <algorithm>
#include <string>

UserStory& UserStories::GetLocationById(int areaId)
{
    auto& location = _locations[areaId];
    if (location == nullptr) {
        location = std::make_unique<UserStory>(areaId, UserData);
    }
    return *location;
}

std::map<int, UserStory*> UserStories::All() const
{
    std::map<int, UserStory*> all;
    for (const auto& [areaId, story] : _locations) {
        all.emplace(areaId, story.get());
    }
    return all;
}

void UserStories::Update(const ServerUser& record)
{
    // The tree has to be in place first: UpdateAreaData ends by walking its links to find the
    // current islands. A missing section goes in as null, which leaves the tree as it was.
    Chapters.Update(record.StoryAreas ? &*record.StoryAreas : nullptr);
    UpdateAreaData(record);
    UpdateTimes(record);
}

void UserStories::UpdateAreaData(const ServerUser& record)
{
    if (!record.StoryAreaData) {
        return;
    }
    for (const auto& [areaId, data] : *record.StoryAreaData) {
        GetLocationById(areaId).UpdateAreaData(data);
    }
    // Recomputed after the loop because the walk reads the progress of many stories, and all of
    // this section's statuses must be in by then.
    if (Chapters.FirstUserStoryChapter != nullptr) {
        Chapters.CalculateCurrentIsland(true);
        Chapters.CalculateCurrentIsland(false);
    }
}

void UserStories::UpdateTimes(const ServerUser& record)
{
    if (!record.StoryTimes) {
        return;
    }
    for (auto& [areaId, story] : _locations) {
        story->Time.ResetShowIndex();
    }
    int index = 0;
    for (const ServerStoryTime& time : *record.StoryTimes) {
        // The index advances before the id check, so a skipped entry still uses up its place:
        // areas 5, 0, 7 give area 5 index 0 and area 7 index 2.
        const int showIndex = index++;
        if (time.AreaId <= 0) {
            GameLogger::warning("[Story] Story time without an area id " + std::to_string(time.AreaId) + " skipped");
            continue;
        }
        UserStoryTime& story = GetLocationById(time.AreaId).Time;
        story.Update(time);
        story.SetShowIndex(showIndex);
    }
}

std::vector<UserStory*> UserStories::GetAllEventStories() const
{
    std::vector<UserStory*> found;
    for (const auto& [areaId, story] : _locations) {
        if (story->IsEventStory() && story->Time.TimeLeftToEnd() > 0) {
            found.push_back(story.get());
        }
    }
    // Stories with equal indexes stay in ascending area order: the map yields them so and the sort
    // is stable.
    std::stable_sort(found.begin(), found.end(),
        [](const UserStory* a, const UserStory* b) { return a->Time.ShowIndex < b->Time.ShowIndex; });
    return found;
}

std::vector<UserStory*> UserStories::GetNotInitedEventStories() const
{
    std::vector<UserStory*> found = GetAllEventStories();
    std::erase_if(found, [](const UserStory* story) { return !story->StoryProgress.NeedInit(); });
    return found;
}

std::vector<UserStory*> UserStories::GetEventStoriesToShowInMap() const
{
    std::vector<UserStory*> found = GetAllEventStories();
    std::erase_if(found, [](const UserStory* story) { return !story->NeedToShowInMap(); });
    return found;
}

UserStory* UserStories::GetAnyAnimalStory() const
{
    for (UserStory* story : GetAllEventStories()) {
        if (story->IsAnimalStory()) {
            return story;
        }
    }
    return nullptr;
}
