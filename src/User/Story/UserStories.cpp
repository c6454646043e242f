#include "User/Story/UserStories.h"

#include "Network/Queries/ServerObjects/User/ServerUser.h"

UserStory& UserStories::GetLocationById(int areaId)
{
    auto& location = _locations[areaId];
    if (location == nullptr) {
        location = std::make_unique<UserStory>(areaId, _owner);
    }
    return *location;
}

void UserStories::Update(const ServerUser& record)
{
    if (record.StoryTimes) {
        for (const ServerStoryTime& time : *record.StoryTimes) {
            if (time.AreaId <= 0) {
                continue;
            }
            UserStoryTime& story = GetLocationById(time.AreaId).Time;
            story.StartTime = time.StartTime.value_or(story.StartTime);
            story.EndTime = time.EndTime.value_or(story.EndTime);
            if (!time.Type.empty()) {
                story.Type = time.Type;
            }
        }
    }
    if (record.StoryAreaData) {
        for (const auto& [areaId, data] : *record.StoryAreaData) {
            UserStory& story = GetLocationById(areaId);
            if (!data.State.empty()) {
                story.StoryProgress.Status = data.State;
            }
            if (data.EndTime > 0) {
                story.Time.EndTime = data.EndTime;
            }
        }
    }
}

template <class Match>
std::vector<UserStory*> UserStories::EventStories(Match match) const
{
    std::vector<UserStory*> found;
    for (const auto& [areaId, story] : _locations) {
        if (story->IsEventStory() && match(*story)) {
            found.push_back(story.get());
        }
    }
    return found;
}

std::vector<UserStory*> UserStories::GetNotInitedEventStories() const
{
    return EventStories([](const UserStory& story) { return story.StoryProgress.NeedInit(); });
}

std::vector<UserStory*> UserStories::GetEventStoriesToShowInMap() const
{
    return EventStories([](const UserStory& story) { return story.StoryProgress.IsActiveIsland(); });
}
