/*
 * Holds one quest's state and merges server records into it field by field, so a field the record
 * omits keeps its value. Tasks are owned here by id: a known one is updated in place, a new one is
 * created from its record. IsFinished and HasProgress weigh a record against the stored state
 * without applying it, while CollectReward closes the quest locally and queues the command for the
 * server.
 */
#include "User/Quests/UserQuest.h"

#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Quests/QuestEndOperation.h"
#include "Network/Queries/ServerObjects/Quests/ServerQuest.h"
#include "User/Quests/UserTaskBase.h"

#include <algorithm>
#include <string>

void UserQuest::Update(const ServerQuest& record)
{
    if (record.Order) {
        Order = *record.Order;
    }
    // An empty name is ignored like an absent one, so it cannot erase a known character.
    if (record.Pers && !record.Pers->empty()) {
        pers = *record.Pers;
    }
    if (record.Rits) {
        rewardItems = *record.Rits;
    }
    if (record.end) {
        SetEnd(*record.end);
    }
    if (record.Tasks) {
        for (const auto& [taskId, task] : *record.Tasks) {
            UpdateTask(taskId, task);
        }
    }
    if (record.AdvertId) {
        _advertId = *record.AdvertId;
    }
    // The three advert fields are replaced together, unlike the separate merging above.
    if (record.Advert) {
        _translKey = record.Advert->TranslKey;
        _translArgs = record.Advert->TranslArgs;
        _advertReward = record.Advert->Items;
    }
}

void UserQuest::UpdateTask(int taskId, const ServerTask& record)
{
    // Updating in place keeps pointers handed out by Tasks() valid.
    if (UserTaskBase* task = (*this)[taskId]) {
        task->Update(record);
        return;
    }
    _tasks.insert_or_assign(taskId, UserTaskBase::CreateTask(*this, taskId, record));
}

UserTaskBase* UserQuest::operator[](int taskId) const
{
    const auto found = _tasks.find(taskId);
    return found != _tasks.end() ? found->second.get() : nullptr;
}

int UserQuest::Progress() const
{
    int sum = 0;
    for (const auto& [id, task] : _tasks) {
        sum += task->Progress();
    }
    return sum;
}

bool UserQuest::IsAllTasksFinished() const
{
    // True for a quest without tasks, which is why IsCompleted handles that case first.
    return std::all_of(_tasks.begin(), _tasks.end(), [](const auto& entry) { return entry.second->IsCompleted(); });
}

// Tells whether the quest would be finished with this record applied. A record without tasks gives
// false, even when all stored tasks are complete.
bool UserQuest::IsFinished(const ServerQuest& record) const
{
    if (!record.Tasks) {
        return false;
    }
    const auto& sent = *record.Tasks;
    for (const auto& [id, task] : _tasks) {
        const auto update = sent.find(id);
        if (update == sent.end()) {
            if (!task->IsCompleted()) {
                return false;
            }
            continue;
        }
        // The record overrides only what it carries. With 3 of 5 stored, a sent progress of 5
        // passes as 5 of 5, and a sent need of 2 alone passes as 3 of 2.
        const int need = update->second.Need.value_or(task->Need());
        const int progress = update->second.Progress.value_or(task->Progress());
        if (progress < need) {
            return false;
        }
    }
    for (const auto& [id, update] : sent) {
        const bool known = _tasks.find(id) != _tasks.end();
        // A task not held yet has no stored values to fall back on, so it must bring both numbers
        // and have reached its need.
        if (!known && !(update.Need && update.Progress && *update.Progress >= *update.Need)) {
            return false;
        }
    }
    return true;
}

bool UserQuest::HasProgress(const ServerQuest& record) const
{
    if (!record.Tasks) {
        return false;
    }
    // Strict comparison with the stored value: 3 stored and 5 sent is progress, 5 and 5 is not. It
    // is meaningful only before Update applies the same record. Tasks not held yet do not count.
    return std::any_of(record.Tasks->begin(), record.Tasks->end(), [this](const auto& entry) {
        const UserTaskBase* task = (*this)[entry.first];
        return entry.second.Progress && task != nullptr && task->Progress() < *entry.second.Progress;
    });
}

bool UserQuest::IsCompleted() const
{
    // With no tasks to judge by, the end flag decides.
    if (_tasks.empty()) {
        return End();
    }
    return IsAllTasksFinished();
}

void UserQuest::CollectReward(const AdOptions* adOptions)
{
    if (End()) {
        return;
    }
    // Set before the command is queued, so a second call returns early and the reward is requested
    // once. The flag is set even without a request manager.
    SetEnd(true);
    if (Game::Network != nullptr && Game::Network->QueryManager != nullptr) {
        Game::Network->QueryManager->MultiRequest(std::make_shared<QuestEndOperation>(Id, adOptions));
    }
}

std::string UserQuest::GetPersIconName() const { return "img/quests/newpers/pers_" + pers.value_or(""); }

std::string UserQuest::Description() const { return Game::Localize("quest_desc_" + std::to_string(Id)); }

std::string UserQuest::Title() const { return Game::Localize("quest_title_" + std::to_string(Id)); }

// The pointers are borrowed: the quest keeps ownership, and they must not outlive it.
std::vector<UserTaskAbstract*> UserQuest::Tasks() const
{
    std::vector<UserTaskAbstract*> tasks;
    tasks.reserve(_tasks.size());
    for (const auto& [id, task] : _tasks) {
        tasks.push_back(task.get());
    }
    return tasks;
}
