/*
 * Records completed quests and tasks from two sources, events of the player-side quest set and
 * server data, and passes both through SetQuestComplete and SetTaskComplete. Only the local path
 * asks for a request; the server path just records and marks. The id lists belong to the component
 * rather than to the quest set, so they survive a change of set and can be applied again to the
 * new one. The area's kind decides which command is sent, and a story end task also completes its
 * quest.
 */
#include "User/Quests/UserMapQuestComponent.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/Story/StoryController.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Estate/Estate2QuestEndOperation.h"
#include "Network/Queries/Operations/Api/Estate/Estate2TaskEndOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateQuestEndOperation.h"
#include "Network/Queries/Operations/Api/Estate/EstateTaskEndOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryQuestEndOperation.h"
#include "Network/Queries/Operations/Api/Story/StoryTaskEndOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Map/ServerUserMap.h"
#include "Static/Areas/Area.h"
#include "Static/Story/Quests/EndTask.h"
#include "Static/Story/Quests/LocationQuests.h"
#include "UI/ControlElements/Loader.h"
#include "User/Map/UserMap.h"
#include "User/Quests/UserQuestsLocation.h"
#include "User/Story/UserStories.h"
#include "User/UserData.h"

#include "engine/json/Value.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace {

// The end task's loader appears only when the answer is slow.
constexpr float END_TASK_LOADER_DELAY = 0.5f;

bool ContainsId(const std::vector<int>& ids, int id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// In the batch; the farm editor sends nothing. Empty without a request manager.
std::optional<engine::Promise<void>> QueueQuestCommand(std::shared_ptr<IOperation> operation)
{
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return std::nullopt;
    }
    return Game::Network->QueryManager->MultiRequestNotFarmEditor(std::move(operation));
}

// For commands nobody waits on: a dropped batch is the request manager's to report.
void SendQuestCommand(std::shared_ptr<IOperation> operation)
{
    // The empty handler consumes the failure, since no caller of this helper gets the promise.
    if (auto sent = QueueQuestCommand(std::move(operation))) {
        sent->Catch([](const std::exception_ptr&) {});
    }
}

} // namespace

void UserMapQuestComponent::Create()
{
    // An empty set stands in until Init brings the location's quests, so UserQuests is not null in
    // between.
    SetQuests(std::make_shared<::UserQuestsLocation>(
        std::make_shared<LocationQuests>(UserMap(), engine::json::Value()), UserMap()));
}

void UserMapQuestComponent::Destroy() { StopListening(); }

void UserMapQuestComponent::Init(std::shared_ptr<LocationQuests> quests)
{
    SetQuests(std::make_shared<::UserQuestsLocation>(std::move(quests), UserMap()));
    // Server data may come before the quests do. Its ids are then in the lists with no quest to
    // mark, so the marks are applied here to the new set.
    UpdateRemovedFromServer();
}

// Expects a non-null set, as it subscribes to it at once. The old subscriptions go before the old
// set is disposed, so its events no longer reach this component.
void UserMapQuestComponent::SetQuests(std::shared_ptr<::UserQuestsLocation> quests)
{
    StopListening();
    if (UserQuests != nullptr) {
        UserQuests->Dispose();
    }
    UserQuests = std::move(quests);
    // The handlers capture this, so both subscriptions must be disposed before the component is
    // gone.
    _questCompleted = UserQuests->OnQuestComplete.Subscribe(
        [this](UserQuestLocation& quest) { SetQuestComplete(quest.Id(), true); });
    _taskCompleted = UserQuests->OnTaskComplete.Subscribe([this](UserTaskLocation& task) {
        if (task.Quest != nullptr) {
            SetTaskComplete(task.Quest->Id(), task.Id(), true);
        }
    });
}

void UserMapQuestComponent::StopListening()
{
    _questCompleted.Dispose();
    _taskCompleted.Dispose();
}

void UserMapQuestComponent::UpdateRemovedFromServer()
{
    if (UserQuests == nullptr) {
        return;
    }
    for (int questId : CompletedQuests) {
        if (UserQuestLocation* quest = (*UserQuests)[questId]) {
            quest->SetRemovedFromServer();
        }
    }
    for (const auto& [questId, taskIds] : CompletedTasks) {
        for (int taskId : taskIds) {
            if (UserTaskLocation* task = FindTask(questId, taskId)) {
                task->SetRemovedFromServer();
            }
        }
    }
}

// Records an id once, sends at most one command for it, and marks the quest on every call. If
// quest 7 completes locally, it is stored and sent; when the server later lists 7, only the mark
// is repeated. If the server named it first, a later local completion sends nothing.
void UserMapQuestComponent::SetQuestComplete(int questId, bool needRequest)
{
    if (!ContainsId(CompletedQuests, questId)) {
        // Stored before anything is sent or marked, so a nested call for the same quest finds the
        // id and does not send again.
        CompletedQuests.push_back(questId);
        if (needRequest) {
            const ::Area& area = UserMap()->Area();
            if (area.IsEstate()) {
                SendQuestCommand(std::make_shared<EstateQuestEndOperation>(area.Id, questId));
            } else if (area.IsEstate2()) {
                SendQuestCommand(std::make_shared<Estate2QuestEndOperation>(area.Id, questId));
            } else {
                SendQuestCommand(std::make_shared<StoryQuestEndOperation>(area.Id, questId));
            }
        }
    }
    // Outside the id check, so a quest that is already recorded still gets its mark when the set
    // has been replaced.
    if (UserQuests != nullptr) {
        if (UserQuestLocation* quest = (*UserQuests)[questId]) {
            quest->SetRemovedFromServer();
        }
    }
}

void UserMapQuestComponent::SetTaskComplete(int questId, int taskId, bool needRequest)
{
    // Creates an empty list for a quest that has none yet.
    std::vector<int>& taskIds = CompletedTasks[questId];
    if (!ContainsId(taskIds, taskId)) {
        taskIds.push_back(taskId);
        if (needRequest) {
            const ::Area& area = UserMap()->Area();
            if (area.IsEstate()) {
                SendQuestCommand(std::make_shared<EstateTaskEndOperation>(area.Id, questId, taskId));
            } else if (area.IsEstate2()) {
                SendQuestCommand(std::make_shared<Estate2TaskEndOperation>(area.Id, questId, taskId));
            } else if (NeedSendEndTask(questId, taskId)) {
                SendStoryEndTask(questId, taskId);
            } else {
                SendStoryTask(questId, taskId);
            }
        }
    }
    if (UserTaskLocation* task = FindTask(questId, taskId)) {
        task->SetRemovedFromServer();
    }
}

bool UserMapQuestComponent::NeedSendEndTask(int questId, int taskId) const
{
    const UserTaskLocation* task = FindTask(questId, taskId);
    // An unknown task counts as an ordinary one, so its completion goes out as a plain story
    // command.
    return task != nullptr && dynamic_cast<const EndTask*>(task->LocationTask.get()) != nullptr;
}

void UserMapQuestComponent::SendStoryTask(int questId, int taskId)
{
    SendQuestCommand(std::make_shared<StoryTaskEndOperation>(AreaId(), questId, taskId));
}

void UserMapQuestComponent::SendStoryEndTask(int questId, int taskId)
{
    const int areaId = AreaId();
    // Queued ahead of the quest's own end command, which SetQuestComplete queues below.
    std::optional<engine::Promise<void>> answered =
        QueueQuestCommand(std::make_shared<StoryTaskEndOperation>(areaId, questId, taskId));
    // The quest set owns the task: it is kept until the answer, whatever happens to this map.
    std::shared_ptr<::UserQuestsLocation> quests = UserQuests;
    UserTaskLocation* task = FindTask(questId, taskId);
    // The quest is completed without waiting for the answer. Its id is recorded now, so a later
    // completion event for the same quest sends no second command.
    SetQuestComplete(questId, true);
    // Without a request manager there is no answer to wait for: the quest stays marked, but the
    // story controller is not called.
    if (!answered) {
        return;
    }
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(*answered, END_TASK_LOADER_DELAY);
    }
    // The callback holds the quest set, the task and the area id but not this component, which may
    // be gone by then. The game objects are checked when the answer arrives, not when the command
    // is sent.
    answered
        ->Then([quests, task, areaId] {
            if (task != nullptr && Game::StoryController != nullptr && Game::User != nullptr
                && Game::User->UserStories != nullptr) {
                Game::StoryController->OnEndTaskComplete(Game::User->UserStories->GetLocationById(areaId), *task);
            }
        })
        .Catch([](const std::exception_ptr&) {});
}

UserTaskLocation* UserMapQuestComponent::FindTask(int questId, int taskId) const
{
    UserQuestLocation* quest = UserQuests != nullptr ? (*UserQuests)[questId] : nullptr;
    return quest != nullptr ? quest->GetTask(taskId) : nullptr;
}

int UserMapQuestComponent::AreaId() const { return UserMap()->Area().Id; }

// Only adds completions: an id absent from the server's lists stays recorded here. Passing false
// keeps the server's own data from being sent back to it.
void UserMapQuestComponent::Update(const ServerUserMap* serverData)
{
    if (serverData == nullptr || !serverData->QuestsProgress) {
        return;
    }
    const ServerQuestsProgress& progress = *serverData->QuestsProgress;
    for (int questId : progress.CompletedQuests.value_or(std::vector<int>{})) {
        SetQuestComplete(questId, false);
    }
    if (progress.CompletedTasks) {
        for (const auto& [questId, taskIds] : *progress.CompletedTasks) {
            for (int taskId : taskIds) {
                SetTaskComplete(questId, taskId, false);
            }
        }
    }
    if (!progress.Rewards) {
        return;
    }
    // Rewards go onto the static quests, not the player-side ones, and so need the location's
    // quests to be present. An unknown quest is logged and skipped, and the remaining rewards are
    // still applied.
    for (const auto& [questId, reward] : *progress.Rewards) {
        LocationQuest* quest = UserQuests != nullptr && UserQuests->QuestsStatic != nullptr
            ? (*UserQuests->QuestsStatic)[questId]
            : nullptr;
        if (quest == nullptr) {
            const std::string id = std::to_string(questId);
            GameLogger::warning("No quest " + id + " for Dynamic reward. Please, delete rwrd:" + id
                + " from admin console");
            continue;
        }
        quest->DynamicReward = reward;
    }
}
