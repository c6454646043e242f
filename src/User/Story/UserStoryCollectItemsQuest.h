#pragma once
// A story location's quests shown as one: several task quests whose items are
// collected, and one reward quest that pays for them all.

#include "User/Quests/UserQuestAbstract.h"

#include <memory>
#include <vector>

class UserStoryCollectItemsQuest {
public:
    using Quests = std::vector<std::shared_ptr<UserQuestAbstract>>;

    Quests TaskQuests;
    std::shared_ptr<UserQuestAbstract> RewardQuest;

    // At least one task quest and a reward quest.
    bool IsAvailable() const;
    bool IsAllTasksCompleted() const;
    // A new list, in task order.
    Quests CompletedTaskQuests() const;
};
