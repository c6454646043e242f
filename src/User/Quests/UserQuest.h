#pragma once
// A farm quest as the server sends it ("quests2"): its order, character,
// reward, advert reward and tasks. Only the server moves its tasks; the
// player takes its reward once every task is complete.

#include "User/Quests/UserQuestAbstract.h"

#include "Static/Items/ItemCount.h"

#include "engine/json/OrderedMap.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class UserTaskBase;
struct ServerQuest;
struct ServerTask;

class UserQuest : public UserQuestAbstract {
public:
    using TaskMap = engine::json::OrderedMap<int, std::shared_ptr<UserTaskBase>>;

    explicit UserQuest(int id) : Id(id) {}

    // Applies the keys the record has, tasks in the record's order.
    void Update(const ServerQuest& record);
    // Updates the task of that id, or creates it by the record's kind.
    void UpdateTask(int taskId, const ServerTask& record);

    // The sum of the tasks' progress.
    int Progress() const;
    bool IsAllTasksFinished() const;
    // Every task would be complete once the record is applied; false for a record without tasks.
    bool IsFinished(const ServerQuest& record) const;
    // The record raises the progress of a task the quest holds.
    bool HasProgress(const ServerQuest& record) const;

    std::vector<ItemCount> RewardItems() const override { return rewardItems; }
    bool End() const override { return _end; }
    void SetEnd(bool end) override { _end = end; }
    bool GotReward() const override { return End(); }
    // Without tasks, a quest is completed once it is ended.
    bool IsCompleted() const override;
    // Once: marks the reward taken at once and queues "questrwrd2"; the answer brings the items.
    void CollectReward(const AdOptions* adOptions) override;
    std::string GetPersIconName() const override;
    std::string Description() const override;
    std::string Title() const override;
    std::vector<UserTaskAbstract*> Tasks() const override;

    int AdvertId() const override { return _advertId; }
    std::optional<std::string> TranslKey() const override { return _translKey; }
    std::optional<std::vector<std::string>> TranslArgs() const override { return _translArgs; }
    std::optional<std::vector<ItemCount>> AdvertReward() const override { return _advertReward; }

    // None for a task the quest lacks.
    UserTaskBase* operator[](int taskId) const;
    const TaskMap& AllTasks() const { return _tasks; }

    const int Id;
    std::vector<ItemCount> rewardItems;
    // The quest's character code; none until the server names one.
    std::optional<std::string> pers;

private:
    TaskMap _tasks;
    bool _end = false;
    int _advertId = -1;
    std::optional<std::string> _translKey;
    std::optional<std::vector<std::string>> _translArgs;
    std::optional<std::vector<ItemCount>> _advertReward;
};
