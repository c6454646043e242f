/*
 * Joins a story action to the quest set that tracks it. Run starts the action and, when it
 * finishes, passes the completion up to the set through the quest; the other methods translate the
 * screens' and the map's questions into calls on the action, the quest or the set. An action that
 * is no task kind still works, with plain default answers.
 */
#include "User/Quests/UserTaskLocation.h"

#include "Static/Story/Quests/AbstractAction.h"
#include "Static/Story/Quests/LocationQuest.h"
#include "Static/Story/Quests/LocationTask.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"

int UserTaskLocation::Id() const { return LocationTask != nullptr ? LocationTask->Id() : 0; }

// Needs an action and a quest whose set is held by a shared pointer; otherwise the weak pointer
// would be empty and the completion dropped.
engine::Promise<void> UserTaskLocation::Run()
{
    IsActive = true;
    // The quest set owns the task: while the set lives, so does the task.
    const std::weak_ptr<UserQuestsAbstract> quests = Quest->Parent->weak_from_this();
    // The set is tested before any member is read, because `this` is captured as a plain pointer
    // and may have gone with the set.
    return LocationTask->Run().Then([this, quests] {
        if (quests.expired()) {
            return;
        }
        // The task stops being active before anyone is told, so listeners do not see it as still
        // running.
        IsActive = false;
        UserQuestsLocation& parent = *Quest->Parent;
        if (Quest->QuestStatic->isDefault()) {
            parent.ProgressEvent.Invoke();
        }
        parent.CompleteTask(*this);
    });
}

::LocationTask* UserTaskLocation::Static() const { return dynamic_cast<::LocationTask*>(LocationTask.get()); }

// Together with Progress, an action that is no task kind reads as 0 of 1 until it is removed, then
// as 1 of 1.
int UserTaskLocation::Need() const
{
    const ::LocationTask* task = Static();
    return task != nullptr ? task->Need() : 1;
}

int UserTaskLocation::Progress() const
{
    // A finished task shows a full count whatever its action still reports: need 3 with live
    // progress 2 reads as 3.
    if (IsRemoved) {
        return Need();
    }
    const ::LocationTask* task = Static();
    return task != nullptr ? task->Progress() : 0;
}

bool UserTaskLocation::CanGetHelp() const
{
    const ::LocationTask* task = Static();
    return task != nullptr && task->CanGetHelp();
}

void UserTaskLocation::GetHelp()
{
    if (::LocationTask* task = Static()) {
        task->GetHelp();
    }
}

std::shared_ptr<IAvailableQuest> UserTaskLocation::GetPrevAvailableQuest() const
{
    return Quest->Parent->GetPrevAvailableQuest(*Quest->QuestStatic);
}

bool UserTaskLocation::IsQuestAvailable() const { return Quest->IsAvailable(); }

UserQuestsLocation* UserTaskLocation::Quests() const { return Quest->Parent; }

std::string UserTaskLocation::IconAddressableName() const
{
    const ::LocationTask* task = Static();
    return "img/quests/story_tasks/" + (task != nullptr ? task->Icon : std::string());
}

std::string UserTaskLocation::Description() const
{
    const ::LocationTask* task = Static();
    return task != nullptr ? task->LocaliseName() : std::string();
}

// Only the actions are disposed; the task keeps its flags and its pointer to them.
void UserTaskLocation::Dispose()
{
    if (LocationTask == nullptr) {
        return;
    }
    for (AbstractAction* action : LocationTask->GetAllActions()) {
        action->Dispose();
    }
}
