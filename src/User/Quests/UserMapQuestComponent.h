#pragma once
// The quest progress of a map with its own quest line (story islands, the
// party map, the estates): which quests and tasks are completed, the commands
// that tell the server of a local completion (each id once), and the marks on
// the player-side quests.

#include "User/Map/Components/UserMapAbstractComponent.h"

#include "engine/core/Disposable.h"

#include <map>
#include <memory>
#include <vector>

class IOperation;
class LocationQuests;
class UserQuestsLocation;
class UserTaskLocation;

class UserMapQuestComponent : public UserMapAbstractComponent {
public:
    // The quest set may outlive the component: its events must not reach it then.
    ~UserMapQuestComponent() override { StopListening(); }

    std::shared_ptr<::UserQuestsLocation> UserQuests;
    // In completion order.
    std::vector<int> CompletedQuests;
    std::map<int, std::vector<int>> CompletedTasks;

    void Create() override;
    void Destroy() override;
    void Update(const ServerUserMap* serverData) override;

    // The location's quests, given when the location loads.
    void Init(std::shared_ptr<LocationQuests> quests);
    // Marks the player-side quests and tasks that are completed already.
    void UpdateRemovedFromServer();
    void SetQuestComplete(int questId, bool needRequest);
    void SetTaskComplete(int questId, int taskId, bool needRequest);
    bool NeedSendEndTask(int questId, int taskId) const;
    void SendStoryTask(int questId, int taskId);
    // The end task waits for the server's answer before the story goes on.
    void SendStoryEndTask(int questId, int taskId);

private:
    void SetQuests(std::shared_ptr<::UserQuestsLocation> quests);
    void StopListening();
    UserTaskLocation* FindTask(int questId, int taskId) const;
    int AreaId() const;

    engine::Disposable _questCompleted;
    engine::Disposable _taskCompleted;
};
