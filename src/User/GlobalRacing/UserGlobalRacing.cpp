/*
 * Keeps the race between communities for the current player: merges server data into the boards,
 * sends the player's race actions and opens the race, result and reward windows. Server data
 * enters through Update, which hands the schedules on, merges the boards and then raises
 * RacingUpdateEvent for those it touched. Actions other than Init and GetCommunityInfo go through
 * SendRacing, which applies the answer through Game::ServerDataUpdater before the caller's
 * continuation runs. A one-second timer removes relay tasks whose deadline has passed, with
 * _disableTimer keeping its rounds from overlapping.
 */
#include "User/GlobalRacing/UserGlobalRacing.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/Operations/Api/Community/CommunityInfoResponse.h"
#include "Network/Queries/Operations/Api/Racing/RacingCommunityInfoOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingGenerateRewardOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingGetRewardOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingGetThresholdRewardOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingInitOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingMixRewardOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskAddOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskInitOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskRemoveOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskSpeeupOperation.h"
#include "Network/Queries/Operations/Api/Racing/RacingTaskTakeEndOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"
#include "Network/Queries/ServerObjects/Racing/ServerCommunityActiveTasks.h"
#include "Network/Queries/ServerObjects/Racing/ServerRaces.h"
#include "GameLogger.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudCenterTaskNotify.h"
#include "UI/Screens/Racing/RacingResultRewardWindow.h"
#include "UI/Screens/Racing/RacingWindow.h"
#include "UI/Screens/YouGotItemsWindow/YouGotItemsWindow.h"
#include "User/Communities/UserCommunities.h"
#include "User/GameChecks.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/EventSchedule.h"
#include "User/Racing/EventSchedules.h"
#include "User/Racing/NewRacingTask.h"
#include "User/Racing/RacingCommunity.h"
#include "User/Racing/RacingParticipant.h"
#include "User/UserSettings.h"
#include "User/ServerDataUpdater.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr std::int64_t FLOWER_CHECK_PERIOD_MS = 1000;

QueryManager* RacingQueries() { return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr; }

// A null answer, or a missing updater, changes nothing.
void ApplyRacingAnswer(const BaseApiResponse* answer)
{
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

// Sent at once with input locked; resolved with the answer once it is applied.
template <class TOperation>
engine::Promise<std::shared_ptr<typename TOperation::ResponseType>> SendRacing(std::shared_ptr<TOperation> operation)
{
    using Answer = std::shared_ptr<typename TOperation::ResponseType>;
    QueryManager* queries = RacingQueries();
    if (queries == nullptr) {
        // A missing network becomes a rejected promise, so callers handle it in the same place as
        // a failed request.
        return engine::Promise<Answer>::Rejected(std::make_exception_ptr(std::runtime_error("No server")));
    }
    // Applying the answer is the first link of the chain, so continuations added by callers run
    // after the updater has seen it.
    return queries->RequestPromise(std::move(operation), true).Then([](const Answer& answer) {
        ApplyRacingAnswer(answer.get());
        return answer;
    });
}

// For actions whose result reaches the player through the applied answer: nobody waits for the
// promise, and a failure is dropped here.
template <class TOperation>
void SendRacingAndForget(std::shared_ptr<TOperation> operation)
{
    SendRacing(std::move(operation)).Catch([](const std::exception_ptr&) {});
}

// Gives an empty list both for a null answer and for one without a drop, so the reward windows
// need no separate case.
std::vector<ItemCount> ShownDrop(const std::shared_ptr<BaseApiResponse>& answer)
{
    return answer != nullptr ? answer->GetOnlyShowDrop(false).value_or(std::vector<ItemCount>{}) : std::vector<ItemCount>{};
}

// Copies the task's fields into the request form. A task without an item leaves ItemId at its
// default.
RacingTaskData DataOf(const RacingTask& task)
{
    RacingTaskData data;
    data.Id = task.Id;
    data.TaskType = task.TaskType;
    data.Count = task.Count;
    if (task.Item != nullptr) {
        data.ItemId = task.Item->Id;
    }
    data.UniqueId = task.UniqueId;
    data.Relay = task.Relay;
    return data;
}

UserSettings* RacingSettings() { return Game::User != nullptr ? Game::User->Settings.get() : nullptr; }

// Writes the setting only when it is set. Clearing it lets CheckRacingPrize open the race window
// by itself once more for a running race the player's community has not entered.
void ClearRacingShowed()
{
    if (UserSettings* settings = RacingSettings(); settings != nullptr && settings->WasRacingShowed()) {
        settings->SetWasRacingShowed(false);
    }
}

// The race's "time" windows are the player's racing schedules.
void HandSchedules(const ServerRaces& races)
{
    EventSchedules* schedules = Game::User != nullptr ? Game::User->RacingSchedules.get() : nullptr;
    // An answer without schedules leaves the known ones untouched.
    if (schedules == nullptr || !races.Schedules) {
        return;
    }
    // The records point into the answer's own map, so they are good only while that answer lives;
    // they are used up by the Update call below.
    EventSchedule::Records records;
    records.reserve(races.Schedules->size());
    for (const auto& [id, record] : *races.Schedules) {
        records.emplace_back(id, &record);
    }
    schedules->Update(&records);
}

bool AnyActiveSchedule()
{
    return Game::User != nullptr && Game::User->RacingSchedules != nullptr
        && Game::User->RacingSchedules->GetFirstActiveSchedule() != nullptr;
}

} // namespace

UserGlobalRacing::UserGlobalRacing()
{
    // The callback holds a bare pointer to this object, so the subscription must end before the
    // object does; the destructor sees to it through Dispose.
    _timer = GameTime::Subscribe([this] { OnTimer(); }, FLOWER_CHECK_PERIOD_MS);
}

UserGlobalRacing::~UserGlobalRacing() { Dispose(); }

void UserGlobalRacing::Dispose() { _timer.Dispose(); }

std::shared_ptr<UserCommunity> UserGlobalRacing::PlayersCommunity()
{
    const UserData* user = Game::User.get();
    return user != nullptr && user->Communities != nullptr ? user->Communities->Community() : nullptr;
}

void UserGlobalRacing::Update(const ServerRaces* races, const ServerCommunityActiveTasks* tasksData)
{
    if (races == nullptr && tasksData == nullptr) {
        return;
    }
    std::vector<std::shared_ptr<RacingCommunity>> changed;
    if (races != nullptr) {
        HandSchedules(*races);
        const auto community = PlayersCommunity();
        // Without a community there is no board to keep: the schedules have been handed on, but
        // task data in the same call is left unapplied and no event is raised.
        if (community == nullptr) {
            return;
        }
        // A different race id means a new race, so boards of the old one must not be merged with
        // it. An empty Id counts as different too, which covers the first answer.
        if (Id.empty() || Id != community->RacingId) {
            ClearOldData();
            Id = community->RacingId;
        }
        if (races->Channel) {
            Subscribe(races->Channel);
        }
        // Fields the answer leaves out keep their former values, so a partial answer does not
        // reset the type or the end time.
        TypeId = races->Type.value_or(TypeId);
        TimeEnd = races->TimeEnd.value_or(TimeEnd);
        MergeCommunities(*races, changed);
    }
    if (tasksData != nullptr && tasksData->Data) {
        // Looked up after the merge, so a board that arrived in this same answer is found and can
        // take its tasks.
        if (const auto mine = MyRacingCommunity()) {
            mine->UpdateAcitveTasks(*tasksData);
            // The board may already be listed by the merge; adding it twice would raise its event
            // twice.
            if (std::find(changed.begin(), changed.end(), mine) == changed.end()) {
                changed.push_back(mine);
            }
        }
    }
    // Events go out last, so a listener that reads other boards, for instance to work out places,
    // sees the complete new standing.
    for (const auto& community : changed) {
        RacingUpdateEvent.Invoke(*community);
    }
}

// Known boards are updated in place, so screens holding a pointer to one see the new data. Boards
// the answer does not mention stay in the list.
void UserGlobalRacing::MergeCommunities(const ServerRaces& races, std::vector<std::shared_ptr<RacingCommunity>>& changed)
{
    if (!races.Communities) {
        return;
    }
    for (const auto& [cid, entry] : *races.Communities) {
        auto community = GetRacingByCid(cid);
        if (community != nullptr) {
            community->Update(entry);
        } else {
            community = RacingCommunity::Create(cid, entry);
            All.push_back(community);
        }
        changed.push_back(std::move(community));
    }
}

// Returns the cached board as long as its Cid is still that of the player's community, and
// searches again after a change of community or a miss. Null when the player has no community or
// its board is not in the list.
std::shared_ptr<RacingCommunity> UserGlobalRacing::MyRacingCommunity() const
{
    const auto community = PlayersCommunity();
    if (community == nullptr) {
        return nullptr;
    }
    const std::string cid = community->Id;
    if (myRacingCommunity != nullptr && myRacingCommunity->Cid == cid) {
        return myRacingCommunity;
    }
    myRacingCommunity = GetRacingByCid(cid);
    return myRacingCommunity;
}

std::shared_ptr<RacingCommunity> UserGlobalRacing::GetRacingByCid(const std::string& cid) const
{
    const auto found = std::find_if(All.begin(), All.end(), [&](const auto& community) { return community->Cid == cid; });
    return found != All.end() ? *found : nullptr;
}

std::vector<std::shared_ptr<RacingCommunity>> UserGlobalRacing::SortedAll() const
{
    auto sorted = All;
    // Sorts a copy, highest score first, and leaves All in its own order. Being stable, it keeps
    // communities with equal scores in the order of All, so tied places do not jump between calls.
    std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a->score > b->score; });
    return sorted;
}

// Places count from 1, and 0 means the community is not in the race. With scores 50, 80 and 80 in
// list order the places are 3, 1 and 2.
int UserGlobalRacing::GetPlaceByCid(const std::string& cid) const
{
    const auto sorted = SortedAll();
    const auto found = std::find_if(sorted.begin(), sorted.end(), [&](const auto& community) { return community->Cid == cid; });
    return found != sorted.end() ? static_cast<int>(found - sorted.begin()) + 1 : 0;
}

// Never negative: a race that ended 30 units of game time ago gives 0, not -30.
std::int64_t UserGlobalRacing::TimeLeft() const { return std::max<std::int64_t>(0, TimeEnd - GameTime::Now()); }

void UserGlobalRacing::Subscribe(const std::optional<ServerChannel>& channel)
{
    UserSockets* sockets = Game::User != nullptr ? Game::User->Sockets.get() : nullptr;
    // Already listening to that channel, so repeated answers do not cause a leave and a new join.
    if (sockets != nullptr && channel && sockets->IsConnectedToChannel(*channel)) {
        return;
    }
    // The former channel is left before the new one is stored, since Channel is the one record of
    // what to unsubscribe from. An empty new channel only leaves the old one.
    if (sockets != nullptr && Channel) {
        sockets->Unsubscribe(*Channel);
    }
    Channel = channel;
    if (sockets != nullptr && Channel) {
        sockets->Subscribe(*Channel);
    }
}

// The cached board has to go with the list: its Cid would still match the player's community, and
// MyRacingCommunity would go on returning the old race.
void UserGlobalRacing::ClearOldData()
{
    All.clear();
    myRacingCommunity = nullptr;
}

void UserGlobalRacing::DispachUpdateCommunityEvent(const RacingCommunity& community) { RacingUpdateEvent.Invoke(community); }

void UserGlobalRacing::TaskInit(const RacingTask& task)
{
    ClearRacingShowed();
    const auto mine = MyRacingCommunity();
    const auto me = mine != nullptr && Game::User != nullptr ? mine->GetUser(Game::User->Uid()) : nullptr;
    if (UserSettings* settings = RacingSettings()) {
        // Stores the number the new task is expected to get: with 4 tasks on record it is 5, and 1
        // when the player has no entry yet. CheckLastRacingTask later compares it with the Id of
        // the front task.
        settings->SetLastTaskId((me != nullptr ? me->TasksCount() : 0) + 1);
    }
    SendRacingAndForget(std::make_shared<RacingTaskInitOperation>(DataOf(task)));
}

// The price serves only the check here and is not part of the request. When crystals are short the
// bank opens and nothing is sent.
void UserGlobalRacing::TaskAdd(int money2)
{
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(money2)) {
        return;
    }
    SendRacingAndForget(std::make_shared<RacingTaskAddOperation>());
}

void UserGlobalRacing::TaskSpeeup(const RacingTask& task, int money2, bool forTicket)
{
    if (Game::Checks == nullptr) {
        return;
    }
    const auto ticket = forTicket && Game::Static != nullptr && Game::Static->Items != nullptr
        ? Game::Static->Items->TicketRace()
        : nullptr;
    // One ticket or the crystals must be held, never both. A ticket missing from the catalogue
    // counts as not paid, and with forTicket set money2 is passed on without being checked.
    const bool paid = forTicket ? ticket != nullptr && Game::Checks->EnoughItems(*ticket, 1) : Game::Checks->EnoughMoney2(money2);
    if (!paid) {
        return;
    }
    SendRacingAndForget(std::make_shared<RacingTaskSpeeupOperation>(DataOf(task), money2, forTicket));
}

// Unlike the other task actions it returns the promise, failure included, because the timer's
// removal chain has to know when the task is gone.
engine::Promise<void> UserGlobalRacing::TaskRemove(const RacingTask& task, bool isGlobal)
{
    ClearRacingShowed();
    return SendRacing(std::make_shared<RacingTaskRemoveOperation>(DataOf(task), isGlobal)).Then([](const auto&) {});
}

void UserGlobalRacing::TaskEnd()
{
    ClearRacingShowed();
    SendRacingAndForget(std::make_shared<RacingTaskTakeEndOperation>());
}

engine::Promise<void> UserGlobalRacing::Init(int animalId)
{
    EventSchedules* schedules = Game::User != nullptr ? Game::User->RacingSchedules.get() : nullptr;
    const std::shared_ptr<EventSchedule> active = schedules != nullptr ? schedules->GetFirstActiveSchedule() : nullptr;
    if (active == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No race to join")));
    }
    // The remembered positions and the notified task belong to the last race, so they are reset
    // before the request for the new one goes out.
    if (UserSettings* settings = RacingSettings()) {
        settings->SetLastRacingPositions(std::vector<int>{0});
        settings->SaveLastRacingInternalPositions(std::string(), std::nullopt);
        settings->SetNearestNotifyTaskId(0);
    }
    QueryManager* queries = RacingQueries();
    if (queries == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No server")));
    }
    auto operation = std::make_shared<RacingInitOperation>(active->Id, animalId);
    // Sent without SendRacing on purpose of order: the old boards must be cleared before the
    // answer is applied. SendRacing would apply it first, and the clearing would then wipe the new
    // race.
    return queries->RequestPromise(std::move(operation), true).Then([this](const std::shared_ptr<BaseApiResponse>& answer) {
        // The new race replaces whatever the last one left, also on screens still holding its board.
        if (const auto mine = MyRacingCommunity()) {
            mine->ClearCommunityData();
        }
        ClearOldData();
        ApplyRacingAnswer(answer.get());
    });
}

engine::Promise<void> UserGlobalRacing::GetCommunityInfo(const std::shared_ptr<RacingCommunity>& community)
{
    if (community == nullptr) {
        GameLogger::warning("community is null");
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::invalid_argument("community is null")));
    }
    QueryManager* queries = RacingQueries();
    if (queries == nullptr) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("No server")));
    }
    // Only that community takes the answer: it is no update of the player.
    auto operation = std::make_shared<RacingCommunityInfoOperation>(community->Cid, Id);
    return queries->RequestPromise(std::move(operation), true)
        .Then([community](const std::shared_ptr<CommunityInfoResponse>& answer) {
            // The callback holds the board itself, so it stays alive until the answer comes. An
            // answer without a community record leaves it as it was.
            if (const ServerCommunity* record = answer != nullptr ? answer->Community() : nullptr) {
                community->Update(*record);
            }
        });
}

engine::Promise<std::vector<ItemCount>> UserGlobalRacing::GetThresholdReward(std::optional<std::string> its)
{
    // Resolves with the drop meant for display, after the answer has been applied.
    return SendRacing(std::make_shared<RacingGetThresholdRewardOperation>(std::move(its))).Then(ShownDrop);
}

engine::Promise<void> UserGlobalRacing::MixReward(int moneyCount, std::optional<std::string> skip)
{
    // Rejects when crystals are short, so a waiting screen learns that no mix took place; the
    // check itself opens the bank.
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(moneyCount)) {
        return engine::Promise<void>::Rejected(std::make_exception_ptr(std::runtime_error("Not enough crystals")));
    }
    return SendRacing(std::make_shared<RacingMixRewardOperation>(std::move(skip))).Then([](const auto&) {});
}

engine::Promise<std::vector<ItemCount>> UserGlobalRacing::GetReward()
{
    return SendRacing(std::make_shared<RacingGetRewardOperation>()).Then(ShownDrop);
}

// Closes the race for the player. An initialized board asks the server for the reward and goes on
// to GetPrize; otherwise there is nothing to ask for and the race window opens directly.
void UserGlobalRacing::GenerateReward()
{
    ClearRacingShowed();
    const auto mine = MyRacingCommunity();
    if (mine != nullptr && mine->IsInitialized()) {
        SendRacing(std::make_shared<RacingGenerateRewardOperation>())
            .Then([this](const auto&) {
                GameLogger::warning("Get prize from generateRewardInternal");
                GetPrize();
            })
            .Catch([](const std::exception_ptr&) {});
        // Runs right after sending, without waiting for the answer, so these settings are reset
        // even when the request fails.
        if (UserSettings* settings = RacingSettings()) {
            settings->SetLastRacingPositions(std::vector<int>{0});
            settings->SetLeaguesShowed(false);
        }
        return;
    }
    if (mine != nullptr) {
        // Marked here without a server call. With the reward noted as taken, CheckRacingPrize does
        // not open the window again for this finished race unless another schedule is active.
        mine->IsCounted = true;
        mine->ResultRewardTaken = true;
    }
    RacingWindow::Of(false, false);
}

void UserGlobalRacing::GetPrize()
{
    const auto mine = MyRacingCommunity();
    // Nothing left to present: there is no board, or its reward has been taken. An empty reward
    // does not end here, so the result window is still shown for it.
    if (mine == nullptr || (!mine->ResultReward.empty() && mine->ResultRewardTaken)) {
        RacingWindow::Of(true, false);
        return;
    }
    // Fixed before the result window opens, so the later step follows the state the player was
    // shown, even if an update changes the board meanwhile.
    const bool takesReward = !mine->ResultReward.empty();
    // A result window that cannot open must not keep the reward from the player.
    const auto afterResult = [this, takesReward] {
        if (!takesReward) {
            RacingWindow::Of(true, false);
            return;
        }
        // Takes the reward, shows the items and then opens the race window. This chain is not
        // returned, so a refused request ends in its own Catch and cannot reach the outer one,
        // which would ask for the reward a second time.
        GetReward()
            .Then([](const std::vector<ItemCount>& items) {
                return YouGotItemsWindow::Of(items, YouGotItemsWindow::TYPE_GOT);
            })
            .Then([] { RacingWindow::Of(true, false); })
            .Catch([](const std::exception_ptr&) {});
    };
    // Both outcomes lead to the same step; a window that failed to open just skips the
    // presentation.
    RacingResultRewardWindow::Of().Then(afterResult).Catch([afterResult](const std::exception_ptr&) {
        GameLogger::warning("[UserGlobalRacing] The race result window did not open");
        afterResult();
    });
}

// Returns true when it has asked for the race window, so the caller knows something is being
// shown. The availability check passes false to keep the refusal silent.
bool UserGlobalRacing::CheckRacingPrize()
{
    if (Game::Checks == nullptr || !Game::Checks->IsRacingAvailable(false)) {
        return false;
    }
    const auto mine = MyRacingCommunity();
    UserSettings* settings = RacingSettings();
    // While the race runs, the window opens by itself only for a board not yet initialized, and
    // the flag limits that to one time until ClearRacingShowed resets it.
    if (mine != nullptr && mine->TimeLeft() > 0) {
        if (mine->IsInitialized() || settings == nullptr || settings->WasRacingShowed()) {
            return false;
        }
        settings->SetWasRacingShowed(true);
    } else if (mine != nullptr) {
        // After the race the window stays shut only if no schedule is active and there is no
        // reward to collect. An untaken reward is enough to open it.
        if (!AnyActiveSchedule() && (mine->ResultRewardTaken || mine->ResultReward.empty())) {
            return false;
        }
    } else if (!AnyActiveSchedule()) {
        return false;
    }
    RacingWindow::Of(false, false);
    return true;
}

// Shows the HUD notice for the task last started by TaskInit. The front of the participant's list
// is taken as the newest; its Id must equal the stored number and its state must be below 0.
void UserGlobalRacing::CheckLastRacingTask()
{
    const auto mine = PlayersCommunity() != nullptr ? MyRacingCommunity() : nullptr;
    const auto me = mine != nullptr && Game::User != nullptr ? mine->GetUser(Game::User->Uid()) : nullptr;
    const UserSettings* settings = RacingSettings();
    if (me == nullptr || me->Tasks.empty() || settings == nullptr) {
        return;
    }
    const auto& newest = me->Tasks.front();
    if (newest->Id != settings->LastTaskId() || newest->State() >= 0) {
        return;
    }
    if (HudCenterTaskNotify* notice = Game::HUD ? Game::HUD->CenterTaskNotify() : nullptr) {
        notice->Show(newest);
    }
}

void UserGlobalRacing::OnTimer()
{
    if (!Game::IsLoaded.Value() || _disableTimer) {
        return;
    }
    // Holds off later ticks while removals wait for the server. Without it a tick a second later
    // would find the same tasks still listed and ask for their removal again.
    _disableTimer = true;
    // Reads the cached board and does no lookup, so the check idles until MyRacingCommunity has
    // found the board.
    const auto mine = myRacingCommunity;
    if (mine == nullptr || mine->TimeLeft() <= 0) {
        // Checked again on the next tick: a community or a race may come later.
        _disableTimer = false;
        return;
    }
    // Collected into a separate list first, because the answers to the removals may change AllNew
    // while the chain is still running.
    std::vector<std::shared_ptr<NewRacingTask>> expired;
    for (const auto& task : mine->AllNew) {
        // A RelayTime of 0 means no deadline to check. A task with RelayTime 500 is left alone at
        // 499 and collected at 500.
        if (task->Relay >= 1 && task->RelayTime >= 1 && task->RelayTime <= GameTime::Now()) {
            expired.push_back(task);
        }
    }
    RemoveExpiredFlowerTasks(std::move(expired), 0);
}

// Removes the tasks one after another: each request is sent after the previous one has resolved,
// with next moving along the same list. For two tasks the calls run with next at 0, 1 and 2, and
// the last one switches the timer check back on. An empty list does so at once.
void UserGlobalRacing::RemoveExpiredFlowerTasks(std::vector<std::shared_ptr<NewRacingTask>> expired, std::size_t next)
{
    if (next >= expired.size()) {
        _disableTimer = false;
        return;
    }
    // A copy of the pointer, needed because the list is moved into the continuation while this
    // call still works with the task.
    const auto task = expired[next];
    // A failed removal reloads the game through the request layer; the check stays off till then.
    TaskRemove(*task, true)
        .Then([this, expired = std::move(expired), next]() mutable { RemoveExpiredFlowerTasks(std::move(expired), next + 1); })
        .Catch([](const std::exception_ptr&) {});
}
