#pragma once
// The quest task that asks the player to clear one story object, as far as the
// object's taps need it.

#include <memory>

class IAvailableQuest;

class IRemoveObjectTask {
public:
    virtual ~IRemoveObjectTask() = default;
    // Neither active nor completed: the task waits behind earlier quests.
    virtual bool InQueue() const = 0;
    // The previous available quest of the task's quest in its quest list; none when there is none.
    virtual std::shared_ptr<IAvailableQuest> GetPrevAvailableQuest() const = 0;
};
