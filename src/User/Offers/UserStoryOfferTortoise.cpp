/*
 * Runs a chain of tasks whose progress lives in two places: the tasks filled from the server's
 * record, and one state number kept in the user's settings. Each update merges the record into the
 * tasks, picks the current task, then moves the saved state forward to match the active one. The
 * saved state in turn decides whether the offer's window opens. State numbers are built from the
 * task id and a step digit, which is why they can be compared by size and split by remainder.
 */
#include "User/Offers/UserStoryOfferTortoise.h"

#include "Game.h"
#include "GameLogger.h"
#include "Map/MapObjects/MapObjectStoryOfferSportCamp.h"
#include "Network/Queries/ServerObjects/StoryOffers/ServerStoryOfferTortoise.h"
#include "Static/Entities/Entities.h"
#include "Static/StaticData.h"
#include "Tutors/Events/Meta4StartTutor.h"
#include "UI/HUD/Offers/StoryOfferIconMeta4.h"
#include "UI/OffersController.h"
#include "UI/Screens/StoryOffers/StoryOfferMeta4Window.h"
#include "User/Offers/OfferIconTemplate.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/json/Mapper.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

bool IsOneOf(Meta4State state, std::initializer_list<Meta4State> states)
{
    return std::find(states.begin(), states.end(), state) != states.end();
}

// The state in which a task is active: 10 times its id, plus 2.
Meta4State ActiveStateOf(int taskId) { return static_cast<Meta4State>(taskId * 10 + 2); }

} // namespace

engine::Promise<OfferIcon*> UserStoryOfferTortoise::GetIcon()
{
    return UserOffer::GetIcon<StoryOfferIconMeta4>();
}

void UserStoryOfferTortoise::Update(const nlohmann::ordered_json& data)
{
    UserStoryOffer::Update(data);
    if (!data.is_object()) {
        return;
    }
    // The record may be partial: a field that is absent, or an empty status, keeps the value the
    // task or offer already has.
    const auto record = engine::json::FromJson<ServerStoryOfferTortoise>(data);
    if (record.Reward) {
        Reward = record.Reward;
    }
    if (!record.Tasks) {
        return;
    }
    for (const auto& [id, entry] : *record.Tasks) {
        auto& task = FindOrAddTask<UserStoryOfferTortoiseTask>(id, *this);
        // Without the loaded catalogue the id cannot be resolved, and the task keeps its earlier
        // entity.
        if (entry.RewardEntityID && Game::Static != nullptr && Game::Static->Entities != nullptr) {
            task.RewardEntity = Game::Static->Entities->Get(*entry.RewardEntityID);
        }
        task.IslandId = entry.Island.value_or(task.IslandId);
        if (!entry.Status.empty()) {
            task.Status = entry.Status;
        }
        if (entry.RewardItem) {
            task.Reward = entry.RewardItem;
        }
    }
    // Both steps read the merged tasks, so they follow the loop. A record without tasks has
    // returned above and changes neither the current task nor the saved state.
    RecomputeCurTask();
    UpdateMetaState();
}

// Moves the current task along the list and stops at the first incomplete one: with two tasks
// complete and the third open, the third is current. When all are complete the last one stays
// current, and with no tasks the earlier value remains. TasksById gives plain pointers, so the
// shared owner is looked up in Tasks, which must hold every task listed.
void UserStoryOfferTortoise::RecomputeCurTask()
{
    for (UserStoryOfferAbstractTask* task : TasksById()) {
        const auto owned = std::find_if(Tasks.begin(), Tasks.end(), [task](const auto& t) { return t.get() == task; });
        _curTask = *owned;
        if (!task->IsComplete()) {
            return;
        }
    }
}

void UserStoryOfferTortoise::UpdateMetaState()
{
    GameLogger::info("UpdateMetaState");
    const Meta4State state = GetState();
    for (const int id : std::array{TASK_ID5, TASK_ID4, TASK_ID3, TASK_ID2, TASK_ID1}) {
        const UserStoryOfferTortoiseTask* task = FindTask<UserStoryOfferTortoiseTask>(id);
        if (task == nullptr) {
            // The record is applied inside the answer's handling: a missing task must not stop it.
            GameLogger::warning("[UserStoryOfferTortoise] No task id=" + std::to_string(id) + " in the offer");
            continue;
        }
        const Meta4State active = ActiveStateOf(id);
        // The state only moves forward here. For task id 2 the active state is 22: a saved 13
        // becomes 22, while a saved 23 stays, so a repeated record does not undo a later step.
        if (task->IsActive() && state < active) {
            SaveState(active);
            return;
        }
    }
}

// Reads as Intro while there is no user or no settings; SaveState drops the write in the same
// case.
Meta4State UserStoryOfferTortoise::GetState()
{
    const UserData* user = Game::User.get();
    return user != nullptr && user->Settings != nullptr ? static_cast<Meta4State>(user->Settings->Get<std::int64_t>(STATE_KEY))
                                                         : Meta4State::Intro;
}

void UserStoryOfferTortoise::SaveState(Meta4State state)
{
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        Game::User->Settings->Set(STATE_KEY, static_cast<std::int64_t>(state), true);
    }
}

bool UserStoryOfferTortoise::NeedShowIntro() const
{
    return IsOneOf(GetState(),
        {Meta4State::Task1End, Meta4State::Task2End, Meta4State::Task3End, Meta4State::Task4End, Meta4State::Task5End});
}

bool UserStoryOfferTortoise::HasAnyRewardToTake() const { return AnyTaskCanComplete(); }

int UserStoryOfferTortoise::GetTaskIndexProgress() const
{
    const std::vector<UserStoryOfferAbstractTask*> sorted = TasksById();
    const auto found = std::find(sorted.begin(), sorted.end(), CurTask());
    // Zero-based position, so the third task gives 2; -1 means there is no current task or it is
    // not in the list.
    return CurTask() != nullptr && found != sorted.end() ? static_cast<int>(found - sorted.begin()) : -1;
}

bool UserStoryOfferTortoise::IsMetaIsland(int islandId) const { return HasTaskOnIsland(islandId); }

std::string UserStoryOfferTortoise::GetRewardTitle(int taskId) { return Game::Localize("meta4_item" + std::to_string(taskId)); }

std::string UserStoryOfferTortoise::GetRewardDesc(int taskId) { return Game::Localize("meta4_desc" + std::to_string(taskId)); }

std::string UserStoryOfferTortoise::GetRewardImagePath(int taskId)
{
    const auto offer = OffersController::GetStoryOfferTortoise();
    // The path comes from the offer held by the controller, and is empty when it holds none.
    return offer != nullptr ? offer->GetFilePath("meta4_reward" + std::to_string(taskId)) : std::string();
}

void UserStoryOfferTortoise::OpenMetaWindowIfNeed()
{
    const Meta4State state = GetState();
    // The last digit is the step within a task: 22 and 23 ask for the window, 21 does not.
    // Task5End is tested by itself, so it asks whatever its digit, and Ended is shut out by the
    // upper bound.
    const auto step = static_cast<std::int64_t>(state) % 10;
    const bool asks = state == Meta4State::Task5End
        || (state >= Meta4State::Task1Intro && state < Meta4State::Ended && (step == 2 || step == 3));
    WindowsController* windows = Game::Windows();
    if (!asks || windows == nullptr) {
        return;
    }
    // The state has been checked by now; the callback opens the window without reading it again.
    windows->WhenAllOpenedAndThenClosed().Done([] { StoryOfferMeta4Window::Of(); });
}

void UserStoryOfferTortoise::TryOpenWindow(const std::optional<ServerLogsParams::Map>&) { TryToShowWindow(false).Done(); }

engine::Promise<void> UserStoryOfferTortoise::TryToShowWindow(bool)
{
    // After the end no window is created and the promise is already resolved, so a caller waiting
    // on it goes straight on.
    StoryOfferMeta4Window* window = GetState() == Meta4State::Ended ? nullptr : StoryOfferMeta4Window::Of();
    return window != nullptr ? window->ClosePromise() : engine::Promise<void>::Resolved();
}

MapObjectStoryOffer& UserStoryOfferTortoise::CreateMapObject(MapBase& map, const std::shared_ptr<UserMapObject>& userMapObject)
{
    return CreateMapObject<MapObjectStoryOfferSportCamp>(map, userMapObject);
}

void UserStoryOfferTortoise::AfterObjectCreate(UserStoryOffer& forOffer)
{
    // The call can concern another offer, so identity is checked by address before anything
    // starts.
    if (&forOffer != this) {
        return;
    }
    // The tutor also needs the home to be on show; the window below is considered with or without
    // it.
    if (NeedTutor() && ShownHome() != nullptr) {
        Tutor = std::make_shared<Meta4StartTutor>();
    }
    OpenMetaWindowIfNeed();
}
