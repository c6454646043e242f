#include "User/Quests/UserQuestLocation.h"

#include "Static/Story/Quests/LocationQuest.h"

#include <utility>

UserQuestLocation::UserQuestLocation(std::shared_ptr<LocationQuest> questStatic) : QuestStatic(std::move(questStatic))
{
    for (const auto& task : QuestStatic->Tasks) {
        if (task != nullptr) {
            AllTasks.push_back(std::make_unique<UserTaskLocation>(task, *this));
        }
    }
}

int UserQuestLocation::Id() const { return QuestStatic->Id; }

UserTaskLocation* UserQuestLocation::GetTask(int taskId) const
{
    for (const auto& task : AllTasks) {
        if (task->Id() == taskId) {
            return task.get();
        }
    }
    return nullptr;
}
