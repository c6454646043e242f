#pragma once
// The player's story locations by area, each made on first use, with the
// story sections of a player record ("story_times", "story_data") applied to
// them and the lists of event stories the story map asks for.

#include "User/Story/UserStory.h"
#include "User/Story/UserStoryChapters.h"

#include <map>
#include <memory>
#include <vector>

class UserData;
class UserStoryIsland;
struct ServerUser;

class UserStories {
public:
    using Stories = std::map<int, std::unique_ptr<UserStory>>;

    // The owner, when given, must outlive the stories.
    explicit UserStories(::UserData* owner = nullptr) : _owner(owner) {}

    UserStory& GetLocationById(int areaId);
    UserStory& GetUserStory(int areaId) { return GetLocationById(areaId); }
    const Stories& All() const { return _locations; }
    // "story_times" then "story_data"; an absent section changes nothing.
    void Update(const ServerUser& record);

    // Event stories that the server has still to start, in area order.
    std::vector<UserStory*> GetNotInitedEventStories() const;
    // Event stories that are open now, in area order.
    std::vector<UserStory*> GetEventStoriesToShowInMap() const;

    // The island the player is on in the story chapters; none until the chapters set it.
    UserStoryIsland* CurrentStoryIsland = nullptr;

    UserStoryChapters Chapters;

private:
    template <class Match>
    std::vector<UserStory*> EventStories(Match match) const;

    ::UserData* _owner;
    Stories _locations;
};
