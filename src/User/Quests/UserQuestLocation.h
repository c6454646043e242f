#pragma once
// The player's side of one quest of a location: when it may start, its tasks
// run together and then its post-actions one after another, and its reward
// flow by the kind of map it is on.

#include "Map/Components/IAvailableQuest.h"
#include "User/Quests/UserQuestAbstract.h"
#include "User/Quests/UserTaskLocation.h"

#include "Static/Items/SubjectCount.h"

#include <memory>
#include <optional>
#include <vector>

class LocationQuest;
class UserQuestsLocation;

class UserQuestLocation : public UserQuestAbstract, public IAvailableQuest {
public:
    UserQuestLocation(std::shared_ptr<LocationQuest> questStatic, UserQuestsLocation& parent);
    UserQuestLocation(const UserQuestLocation&) = delete;
    UserQuestLocation& operator=(const UserQuestLocation&) = delete;

    int Id() const;
    // Starts the quest when nothing holds it back; shows it unless `needShowWindow` is false.
    void TryRun(bool needShowWindow);
    void CollectReward(const AdOptions* adOptions) override;

    // The flag lives in the catalogue record.
    bool End() const override;
    void SetEnd(bool end) override;
    void SetRemovedFromServer() { SetEnd(true); }
    bool GotReward() const override { return End() || _endSequenceStarted; }
    bool IsCompleted() const override;
    bool CanGetReward() const override { return UserQuestAbstract::CanGetReward(); }
    // A prerequisite has not given its reward, or names no quest of the location.
    bool HasPrevQuests() const;
    bool IsActive() const { return !HasPrevQuests() && !IsCompleted(); }
    bool IsAvailable() const { return !End() && !HasPrevQuests(); }
    bool IsRunning() const { return isRunning; }

    // The item subjects of the reward: the server's when it set one, else the catalogue's.
    std::vector<ItemCount> RewardItems() const override;
    std::vector<SubjectCount> Rewards() const;

    // None for a task the quest lacks.
    UserTaskLocation* GetTask(int taskId) const;
    const UserTaskLocation* getFirstNotCompletedTask() const override;
    // The quest's character: its head, else the player's "guy" or "girl".
    std::string Pers() const;
    std::string GetPersIconName() const override;
    std::string Title() const override;
    std::string Description() const override;
    std::vector<UserTaskAbstract*> Tasks() const override;
    void OpenQuestInfo() override;

    // Disposes every task and post-action.
    void Dispose();

    std::shared_ptr<LocationQuest> QuestStatic;
    UserQuestsLocation* Parent;
    std::vector<std::shared_ptr<UserTaskLocation>> AllTasks;

private:
    void ShowQuest() const;
    engine::Promise<void> RunTasks();
    void CompleteQuest();

    bool isRunning = false;
    bool _endSequenceStarted = false;
};
