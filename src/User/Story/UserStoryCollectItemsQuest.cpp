#include "User/Story/UserStoryCollectItemsQuest.h"

#include <algorithm>

bool UserStoryCollectItemsQuest::IsAvailable() const { return !TaskQuests.empty() && RewardQuest != nullptr; }

bool UserStoryCollectItemsQuest::IsAllTasksCompleted() const
{
    return std::all_of(TaskQuests.begin(), TaskQuests.end(), [](const auto& quest) { return quest && quest->IsCompleted; });
}

UserStoryCollectItemsQuest::Quests UserStoryCollectItemsQuest::CompletedTaskQuests() const
{
    Quests completed;
    std::copy_if(TaskQuests.begin(), TaskQuests.end(), std::back_inserter(completed),
        [](const auto& quest) { return quest && quest->IsCompleted; });
    return completed;
}
