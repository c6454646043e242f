#pragma once
// The player's side of one task of a location quest: runs the task's story
// action, reports its completion to the quest set, and answers the map's taps
// on the story object that a removal task asks the player to clear.

#include "Map/Components/IRemoveObjectTask.h"
#include "User/Quests/UserTaskAbstract.h"

#include "engine/core/Promise.h"

#include <memory>
#include <string>

class AbstractAction;
class LocationTask;
class UserQuestLocation;

class UserTaskLocation : public UserTaskAbstract, public IRemoveObjectTask {
public:
    UserTaskLocation(std::shared_ptr<AbstractAction> locationTask, UserQuestLocation& quest)
        : LocationTask(std::move(locationTask)), Quest(&quest)
    {
    }

    int Id() const override;
    // Runs the task's action; the quest set hears of the completion.
    engine::Promise<void> Run();

    int Need() const override;
    // The need once the task is done, else the action's live progress.
    int Progress() const override;
    bool CanGetHelp() const override;
    void GetHelp() override;
    bool IsCompleted() const override { return IsRemoved; }
    // Neither running nor completed: the task waits behind earlier quests.
    bool InQueue() const override { return !IsActive && !IsCompleted(); }
    std::shared_ptr<IAvailableQuest> GetPrevAvailableQuest() const override;
    bool IsQuestAvailable() const override;
    UserQuestsLocation* Quests() const override;
    std::string IconAddressableName() const override;
    std::string Description() const override;

    // The task is known as done.
    void SetRemovedFromServer() { IsRemoved = true; }
    // Disposes every action of the task.
    void Dispose();

    std::shared_ptr<AbstractAction> LocationTask;
    UserQuestLocation* Quest;
    bool IsActive = false;
    bool IsRemoved = false;

private:
    // The action as a task kind; none for an action that is no task kind.
    ::LocationTask* Static() const;
};
