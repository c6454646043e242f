/*
 * Sorts a location's quests into collect tasks and the reward quest, then reports on them and pays
 * the prize. Update must have run for the queries to mean anything, so the constructor calls it.
 * OnStart comes later and creates the icon data.
 */
#include "User/Story/UserStoryCollectItemsQuest.h"

#include "Static/Story/Quests/LocationQuest.h"
#include "User/Quests/UserQuestLocation.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Story/UserStoryCollectItemsQuestIcon.h"

#include <algorithm>
#include <iterator>

UserStoryCollectItemsQuest::UserStoryCollectItemsQuest(UserQuestsLocation& userStoryQuests)
    : userStoryQuests(userStoryQuests)
{
    Update();
}

void UserStoryCollectItemsQuest::Update()
{
    TaskQuests.clear();
    // The lists hold raw pointers to quests the set owns, so they are good only while the set
    // keeps them. Should several reward quests exist, the last one is used.
    for (const auto& quest : userStoryQuests.AllQuests) {
        if (quest->QuestStatic->isCollectItemsTask()) {
            TaskQuests.push_back(quest.get());
        } else if (quest->QuestStatic->isCollectItemsReward()) {
            RewardQuest = quest.get();
        }
    }
}

bool UserStoryCollectItemsQuest::IsAvailable() const { return !TaskQuests.empty() && RewardQuest != nullptr; }

bool UserStoryCollectItemsQuest::IsComplete() const { return RewardQuest != nullptr && RewardQuest->IsCompleted(); }

UserStoryCollectItemsQuest::Quests UserStoryCollectItemsQuest::CompletedTaskQuests() const
{
    Quests completed;
    std::copy_if(TaskQuests.begin(), TaskQuests.end(), std::back_inserter(completed),
        [](const UserQuestLocation* quest) { return quest->IsCompleted(); });
    return completed;
}

bool UserStoryCollectItemsQuest::IsAllTasksCompleted() const
{
    // True for an empty task list as well; IsAvailable tells whether there are tasks.
    return std::all_of(TaskQuests.begin(), TaskQuests.end(), [](const UserQuestLocation* quest) { return quest->IsCompleted(); });
}

engine::Promise<std::vector<ItemCount>> UserStoryCollectItemsQuest::GetPrize()
{
    if (RewardQuest == nullptr) {
        return engine::Promise<std::vector<ItemCount>>::Resolved(std::vector<ItemCount>{});
    }
    // The tasks are not checked here, so callers ask IsAllTasksCompleted first.
    userStoryQuests.CompleteQuest(*RewardQuest);
    return engine::Promise<std::vector<ItemCount>>::Resolved(RewardQuest->RewardItems());
}

void UserStoryCollectItemsQuest::OnStart()
{
    IsStarted = true;
    if (userCollectItemsQuestIcon == nullptr) {
        // The group owns the icon data, so the icon gets a weak pointer back; a shared one would
        // form a cycle and keep both alive.
        userCollectItemsQuestIcon = std::make_shared<UserStoryCollectItemsQuestIcon>(weak_from_this());
    }
}
