#pragma once
// The player's progress through the story: the story locations by area, each
// made on first mention, and the chapter tree, filled from the record's
// "story_areas", "story_data" and "story_times", with the event-story lists
// that the story map and the server's window queue ask for.

#include "User/Story/UserStory.h"
#include "User/Story/UserStoryChapters.h"

#include <map>
#include <memory>
#include <vector>

class UserData;
struct ServerUser;

class UserStories {
public:
    // The owner, when given, must outlive the stories.
    explicit UserStories(::UserData* owner = nullptr) : UserData(owner), Chapters(this) {}
    UserStories(const UserStories&) = delete;
    UserStories& operator=(const UserStories&) = delete;

    UserStory& GetLocationById(int areaId);
    UserStory& GetUserStory(int areaId) { return GetLocationById(areaId); }
    // A copy, so that callers may iterate while answers add locations.
    std::map<int, UserStory*> All() const;
    // "story_areas", then "story_data", then "story_times"; an absent section changes nothing.
    void Update(const ServerUser& record);

    // Event stories with time left to their end, by show index.
    std::vector<UserStory*> GetAllEventStories() const;
    std::vector<UserStory*> GetNotInitedEventStories() const;
    std::vector<UserStory*> GetEventStoriesToShowInMap() const;
    // The first animal story of the event stories; none without one.
    UserStory* GetAnyAnimalStory() const;

    ::UserData* UserData;
    UserStoryChapters Chapters;

private:
    void UpdateAreaData(const ServerUser& record);
    void UpdateTimes(const ServerUser& record);

    std::map<int, std::unique_ptr<UserStory>> _locations;
};
