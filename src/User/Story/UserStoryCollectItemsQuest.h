#pragma once
// A story location's collect-items quests shown as one group: several task
// quests whose items are collected, and one reward quest that pays the main
// prize once they are all done. Its quest set builds it and owns it.

#include "Static/Items/ItemCount.h"

#include "engine/core/Promise.h"

#include <memory>
#include <vector>

class UserQuestLocation;
class UserQuestsLocation;
class UserStoryCollectItemsQuestIcon;

class UserStoryCollectItemsQuest : public std::enable_shared_from_this<UserStoryCollectItemsQuest> {
public:
    using Quests = std::vector<UserQuestLocation*>;

    explicit UserStoryCollectItemsQuest(UserQuestsLocation& userStoryQuests);

    // Takes the task quests and the reward quest from the set, in its order.
    void Update();
    // At least one task quest and a reward quest.
    bool IsAvailable() const;
    bool IsComplete() const;
    // A new list, in task order.
    Quests CompletedTaskQuests() const;
    bool IsAllTasksCompleted() const;
    // Completes the reward quest and gives its reward items; the caller adds and shows them.
    engine::Promise<std::vector<ItemCount>> GetPrize();
    // Marks the group started; its HUD icon data is made on the first start.
    void OnStart();

    UserQuestsLocation& userStoryQuests;
    Quests TaskQuests;
    UserQuestLocation* RewardQuest = nullptr;
    bool IsStarted = false;
    std::shared_ptr<UserStoryCollectItemsQuestIcon> userCollectItemsQuestIcon;
};
