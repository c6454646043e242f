#pragma once
// The player's side of one quest of a location: its tasks in the catalogue's
// order and whether the quest has ended.

#include "User/Quests/UserQuestAbstract.h"
#include "User/Quests/UserTaskLocation.h"

#include <memory>
#include <vector>

class LocationQuest;

class UserQuestLocation : public UserQuestAbstract {
public:
    explicit UserQuestLocation(std::shared_ptr<LocationQuest> questStatic);
    UserQuestLocation(const UserQuestLocation&) = delete;
    UserQuestLocation& operator=(const UserQuestLocation&) = delete;

    int Id() const;
    // None for a task the quest lacks.
    UserTaskLocation* GetTask(int taskId) const;
    // The server counts the quest completed.
    void SetRemovedFromServer() { End = true; }
    // One of the quest's previous quests is still open; the catalogue names none yet.
    bool HasPrevQuests() const { return false; }
    virtual bool GotReward() const { return IsRewarded; }

    std::shared_ptr<LocationQuest> QuestStatic;
    std::vector<std::unique_ptr<UserTaskLocation>> AllTasks;
    bool End = false;
    // Where the quest stands among the location's quests.
    int Order = 0;
};
