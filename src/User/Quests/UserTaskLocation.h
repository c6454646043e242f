#pragma once
// The player's side of one quest task of a location.

#include <memory>

class AbstractAction;
class UserQuestLocation;

class UserTaskLocation {
public:
    UserTaskLocation(std::shared_ptr<AbstractAction> locationTask, UserQuestLocation& quest)
        : LocationTask(std::move(locationTask)), Quest(&quest)
    {
    }

    int Id() const;
    // The server counts the task completed: it leaves the quest's open tasks.
    void SetRemovedFromServer() { IsRemoved = true; }

    std::shared_ptr<AbstractAction> LocationTask;
    UserQuestLocation* Quest;
    bool IsCompleted = false;
    bool IsRemoved = false;
};
