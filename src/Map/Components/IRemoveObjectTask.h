#pragma once
// The quest task that asks the player to clear one story object, as far as the
// object's taps and automatic taps need it. Until the story scripts give tasks
// their quests, a task is neither completed nor in an available quest, and
// names no quest list.

#include <memory>

class IAvailableQuest;
class UserQuestsLocation;

class IRemoveObjectTask {
public:
    virtual ~IRemoveObjectTask() = default;
    // Neither active nor completed: the task waits behind earlier quests.
    virtual bool InQueue() const = 0;
    // The previous available quest of the task's quest in its quest list; none when there is none.
    virtual std::shared_ptr<IAvailableQuest> GetPrevAvailableQuest() const = 0;
    virtual bool IsCompleted() const { return false; }
    // Whether the task's quest is available.
    virtual bool IsQuestAvailable() const { return false; }
    // The quest list that holds the task's quest; its change events tell when that may change.
    virtual UserQuestsLocation* Quests() const { return nullptr; }
};
