#pragma once
// One task of a story offer, set on a story island. Only its status is kept
// yet: a task is active while its status says so.

#include <string>

class UserStory;

class UserStoryOfferAbstractTask {
public:
    virtual ~UserStoryOfferAbstractTask() = default;

    int Id = 0;
    int IslandId = 0;
    // "active" or "end"; empty while the task waits.
    std::string Status;

    bool IsActive() const { return Status == "active"; }
    bool IsComplete() const { return Status == "end"; }
    // The player's story location of the task's island; none without a player.
    ::UserStory* UserStory() const;
};
