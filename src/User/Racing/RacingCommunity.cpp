/*
 * Holds a community in the race: its roster, its task board, its members' taken tasks and its
 * rewards. Create builds the board and then merges the first record; later records arrive through
 * the Update overloads and UpdateAcitveTasks. Users, keyed by uid, is the centre: animals,
 * profiles and taken tasks all reach a member through GetUser and are skipped for uids outside it.
 * The roster therefore has to be merged before any of them. Limits and prices are computed on
 * demand from the catalogue league, and the task queries walk the active participants or the
 * player's own tasks.
 */
#include "User/Racing/RacingCommunity.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"
#include "Network/Queries/ServerObjects/Racing/ServerCommunityActiveTasks.h"
#include "Network/Queries/ServerObjects/Racing/ServerRacingCommunity.h"
#include "Static/Racing/RacingData.h"
#include "Static/Racing/RacingLeague.h"
#include "Static/StaticData.h"
#include "User/AllUsers.h"
#include "User/Communities/CommunitiesEmblem.h"
#include "User/Communities/UserCommunity.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/ActiveRacingTask.h"
#include "User/Racing/NewRacingTask.h"
#include "User/Racing/RacingParticipant.h"
#include "User/UserData.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <string_view>

namespace {

// An entry holds a member's uid, the animal and the level, all as text.
constexpr std::size_t ANIMAL_ENTRY_SIZE = 3;

std::optional<int> DecimalOf(const std::string& text)
{
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be one number that fits an int: "12" gives 12, while "", "12a" and "
    // 12" give none.
    return error == std::errc() && end == text.data() + text.size() ? std::optional<int>(value) : std::nullopt;
}

const RacingLeague* LeagueOf(const std::string& id)
{
    const auto number = DecimalOf(id);
    // An id that is no number gives no league, just like absent static data; the limits and prices
    // below then become 0.
    if (!number || Game::Static == nullptr || Game::Static->RacingData == nullptr) {
        return nullptr;
    }
    return Game::Static->RacingData->Get(*number).get();
}

// Empty when there is no user, so code that compares uids has to keep an empty one from matching.
std::string PlayerUid() { return Game::User != nullptr ? Game::User->Uid() : std::string(); }

} // namespace

std::shared_ptr<RacingCommunity> RacingCommunity::Create(const std::string& cid, const ServerRacingCommunity& record)
{
    // The object has to be owned by a shared_ptr before the board and roster are built, because
    // both hand out weak links to it. In the constructor weak_from_this() would still be empty.
    auto community = std::make_shared<RacingCommunity>(cid);
    for (int id = 1; id <= BOARD_SIZE; ++id) {
        community->AllNew.push_back(std::make_shared<NewRacingTask>(id, community));
    }
    // The board is filled first, since the merge looks its slots up and skips those it does not
    // find.
    community->Update(record);
    return community;
}

RacingCommunity::RacingCommunity(std::string cid) : Cid(std::move(cid)) {}

void RacingCommunity::Update(const ServerRacingCommunity& record)
{
    if (Game::User != nullptr && Game::User->GlobalRacing != nullptr) {
        // The end time is a copy taken at each merge; TimeLeft() does not see a later change of
        // the global race until the next record.
        EndTime = Game::User->GlobalRacing->TimeEnd;
    }
    if (!record.Img.empty()) {
        emblem = record.Img;
    }
    if (!record.Name.empty()) {
        Name = record.Name;
    }
    score = record.Score.value_or(score);
    if (record.Users) {
        // A sent roster replaces the old one with fresh participants. The tasks and animals held
        // by the former objects go with them, and a pointer kept to a former participant gets no
        // further updates from here.
        Users.clear();
        Participants.clear();
        for (const auto& uid : *record.Users) {
            Participants.push_back(uid);
            Users[uid] = std::make_shared<RacingParticipant>(uid, weak_from_this());
        }
    }
    if (record.ActiveUsers) {
        ActiveParticipants.clear();
        // Empty uids are dropped so that an absent player, whose uid reads as empty, is not found
        // among the active ones.
        std::copy_if(record.ActiveUsers->begin(), record.ActiveUsers->end(), std::back_inserter(ActiveParticipants),
            [](const std::string& uid) { return !uid.empty(); });
    }
    if (record.AnimalData) {
        for (const auto& entry : *record.AnimalData) {
            // This comes after the roster, so new members are already known. Entries of another
            // size or for unknown uids are passed over silently; only a known member's unreadable
            // numbers are logged.
            const auto user = entry.size() == ANIMAL_ENTRY_SIZE ? GetUser(entry[0]) : nullptr;
            const auto animal = user != nullptr ? DecimalOf(entry[1]) : std::nullopt;
            const auto level = user != nullptr ? DecimalOf(entry[2]) : std::nullopt;
            if (animal && level) {
                user->SetAnimal(*animal, *level);
            } else if (user != nullptr) {
                GameLogger::warning("[Racing] unreadable animal of " + entry[0] + ": " + entry[1] + " " + entry[2]);
            }
        }
    }
    if (record.Tasks) {
        for (const auto& [slot, task] : *record.Tasks) {
            if (const auto board = GetNewTaskById(slot)) {
                board->Update(task);
            }
        }
    }
}

void RacingCommunity::UpdateAcitveTasks(const ServerCommunityActiveTasks& record)
{
    if (record.IsCounted) {
        IsCounted = *record.IsCounted > 0;
    }
    if (record.Rewards) {
        UpdateRewards(*record.Rewards);
    }
    if (!record.LeagueId.empty()) {
        // This is the league id sent with the tasks. OldLeague() reads it, while League() does
        // not.
        Lid = record.LeagueId;
    }
    AdditionalSlotCount = record.AdditionalSlotCount.value_or(AdditionalSlotCount);
    if (record.Data) {
        UpdateMembersTasks(record);
    }
}

void RacingCommunity::UpdateRewards(const ServerRacesRewards& rewards)
{
    if (rewards.ResultReward) {
        // Items and the taken mark are merged separately, so a record with only one of them keeps
        // the other.
        if (rewards.ResultReward->Items) {
            ResultReward = *rewards.ResultReward->Items;
        }
        if (rewards.ResultReward->End) {
            ResultRewardTaken = *rewards.ResultReward->End > 0;
        }
    }
    if (rewards.ThresholdsReward) {
        ThresholdsReward.clear();
        // The last threshold decides: the server takes them in order.
        ThresholdRewardTaken = rewards.ThresholdsReward->empty();
        // An empty list counts as taken. Otherwise marks of 1, 1, 0 leave the reward open and 1,
        // 1, 1 show it as taken.
        for (const auto& threshold : *rewards.ThresholdsReward) {
            ThresholdsReward.push_back(threshold.Items);
            ThresholdRewardTaken = threshold.End.value_or(0) > 0;
        }
    }
}

void RacingCommunity::UpdateMembersTasks(const ServerCommunityActiveTasks& record)
{
    const std::string me = PlayerUid();
    for (const auto& [uid, tasks] : *record.Data) {
        const auto user = GetUser(uid);
        if (user == nullptr) {
            continue;
        }
        for (const auto& data : tasks) {
            if (!data.Id) {
                continue;
            }
            const auto task = user->GetTaskById(*data.Id);
            task->Update(&data);
            // Only the player's own tasks are completed from here; other members' tasks turn
            // complete through their records. A non-empty uid also proves that Game::User exists,
            // which the next lines rely on. Once completed, a task no longer passes CanComplete(),
            // so a repeated record does not report it again.
            if (!me.empty() && uid == me && task->CanComplete()) {
                // Views learn of the reached count before the task turns complete.
                if (Game::User->GlobalRacing != nullptr) {
                    Game::User->GlobalRacing->DispachUpdateCommunityEvent(*this);
                }
                task->MakeComplete();
            }
        }
    }
}

void RacingCommunity::Update(const ServerCommunity& record)
{
    if (record.ServerUsers && Game::AllUsers != nullptr) {
        for (const auto& [uid, profile] : *record.ServerUsers) {
            // The roster is checked first, so no user is created here for a profile outside it.
            if (const auto user = GetUser(uid)) {
                user->SetUser(Game::AllUsers->CreateUser(&profile, false));
            }
        }
    }
    if (record.ActiveTasks) {
        UpdateAcitveTasks(*record.ActiveTasks);
    }
}

std::shared_ptr<RacingParticipant> RacingCommunity::GetUser(const std::string& uid) const
{
    const auto found = Users.find(uid);
    return found != Users.end() ? found->second : nullptr;
}

std::shared_ptr<NewRacingTask> RacingCommunity::GetNewTaskById(int id) const
{
    const auto found = std::find_if(AllNew.begin(), AllNew.end(), [id](const auto& task) { return task->Id == id; });
    return found != AllNew.end() ? *found : nullptr;
}

CommunitiesEmblem RacingCommunity::GetEmblem() const
{
    try {
        // An empty text is passed as no emblem rather than as text to parse. Text the emblem class
        // refuses with invalid_argument is logged and replaced by the default emblem, so callers
        // always get one to draw.
        return CommunitiesEmblem(emblem.empty() ? std::nullopt : std::optional<std::string_view>(emblem));
    } catch (const std::invalid_argument&) {
        GameLogger::warning("[RacingCommunity] Malformed emblem of community " + Cid + ": " + emblem);
        return CommunitiesEmblem();
    }
}

int RacingCommunity::GetPlace() const
{
    // 0 stands for no known place while the global race is absent.
    return Game::User != nullptr && Game::User->GlobalRacing != nullptr ? Game::User->GlobalRacing->GetPlaceByCid(Cid) : 0;
}

std::int64_t RacingCommunity::TimeLeft() const { return std::max<std::int64_t>(0, EndTime - GameTime::Now()); }

bool RacingCommunity::IsInitialized() const
{
    // The community counts as initialized once the player is among its active participants; being
    // in the roster is not enough.
    return std::find(ActiveParticipants.begin(), ActiveParticipants.end(), PlayerUid()) != ActiveParticipants.end();
}

bool RacingCommunity::IsCurrentUserCommunity() const
{
    const auto mine = UserGlobalRacing::PlayersCommunity();
    return mine != nullptr && mine->Id == Cid;
}

const RacingLeague* RacingCommunity::League() const
{
    // The league comes from the player's own community, not from this one, so the task limits and
    // the speed-up price follow the player even when this object is a rival.
    const auto mine = UserGlobalRacing::PlayersCommunity();
    return mine != nullptr ? LeagueOf(mine->LeagueId) : nullptr;
}

const RacingLeague* RacingCommunity::OldLeague() const { return LeagueOf(Lid); }

int RacingCommunity::MaxTasksCountBaseForUser() const
{
    const RacingLeague* league = League();
    return league != nullptr ? league->TaskCountForUser : 0;
}

int RacingCommunity::MaxTasksCount() const
{
    const RacingLeague* league = League();
    return league != nullptr ? league->TaskCountForUser + AdditionalSlotCount : 0;
}

int RacingCommunity::AvailableTasksCount() const
{
    const RacingLeague* league = League();
    if (league == nullptr) {
        return 0;
    }
    const auto me = GetUser(PlayerUid());
    // With 5 tasks per user, 1 additional slot and 4 tasks counted for the player, 2 are left. A
    // player outside the roster counts as having none.
    return league->TaskCountForUser + AdditionalSlotCount - (me != nullptr ? me->TasksCount() : 0);
}

int RacingCommunity::GetMoney2ForSpeedUp(std::int64_t timeLeft) const
{
    const RacingLeague* league = League();
    // The second test also keeps the division below from dividing by zero.
    if (league == nullptr || league->CooldownTime == 0) {
        return 0;
    }
    // The price is the remaining share of the full cooldown price, rounded up: 900 of 3600 seconds
    // at a price of 10 give 2.5, so 3. The conversion to float comes before the division, as
    // integers would lose the fraction.
    const float share = static_cast<float>(timeLeft) * static_cast<float>(league->CooldownForcePrice)
        / static_cast<float>(league->CooldownTime);
    return static_cast<int>(std::ceil(share));
}

// A player who is not an active participant reads as having taken the reward, so none is presented
// as open.
bool RacingCommunity::IsThresholdsRewardTaken() const { return !IsInitialized() || ThresholdRewardTaken; }

int RacingCommunity::ScoreOf(const std::string& uid) const
{
    const auto user = GetUser(uid);
    return user != nullptr ? user->GetScore() : 0;
}

std::vector<std::string> RacingCommunity::GetSortedActiveParticipants() const
{
    std::vector<std::pair<int, std::string>> scored;
    for (const auto& uid : ActiveParticipants) {
        // Scores are read once up front, which keeps the comparison consistent and spares a lookup
        // per comparison.
        scored.emplace_back(ScoreOf(uid), uid);
    }
    // Lowest score first; equal scores keep the order the server sent.
    std::stable_sort(scored.begin(), scored.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::string> sorted;
    for (auto& entry : scored) {
        sorted.push_back(std::move(entry.second));
    }
    const std::string me = PlayerUid();
    const auto mine = std::find(sorted.begin(), sorted.end(), me);
    if (mine != sorted.end()) {
        // Moves the player to the front and keeps the others in order: scores B 10, me 20, A 30
        // become me, B, A.
        std::rotate(sorted.begin(), mine, mine + 1);
    } else if (IsCurrentUserCommunity()) {
        // A player not yet active in the own community is added at the end instead, so the list
        // still names them.
        sorted.push_back(me);
    }
    return sorted;
}

std::vector<std::shared_ptr<ActiveRacingTask>> RacingCommunity::GetAllActiveTasks() const
{
    std::vector<std::shared_ptr<ActiveRacingTask>> tasks;
    for (const auto& uid : ActiveParticipants) {
        const auto user = GetUser(uid);
        // Members without a running task, and active uids missing from the roster, add nothing, so
        // the result can be shorter than the participant list.
        if (auto task = user != nullptr ? user->GetActiveTask() : nullptr) {
            tasks.push_back(std::move(task));
        }
    }
    return tasks;
}

std::shared_ptr<ActiveRacingTask> RacingCommunity::TryGetActiveTaskByUniqueId(const std::string& uniqueId) const
{
    // Tasks without a unique id hold an empty text, so an empty search would match the first of
    // them.
    if (uniqueId.empty()) {
        return nullptr;
    }
    for (auto& task : GetAllActiveTasks()) {
        if (task->UniqueId == uniqueId) {
            return task;
        }
    }
    return nullptr;
}

std::shared_ptr<ActiveRacingTask> RacingCommunity::GetActiveTaskByUniqueId(const std::string& uniqueId) const
{
    // The result can be none here as well; callers have to check it.
    return TryGetActiveTaskByUniqueId(uniqueId);
}

bool RacingCommunity::UsersCurrentTaskIsExist(const std::string& uid) const
{
    const auto user = GetUser(uid);
    return user != nullptr && user->GetActiveTask() != nullptr;
}

bool RacingCommunity::OwnFlowerTaskIn(const std::string& uniqueId, std::initializer_list<int> states) const
{
    const auto me = GetUser(PlayerUid());
    if (me == nullptr) {
        return false;
    }
    // Searches all tasks the player holds, not just the active one. State() also reads the clock,
    // so a timed-out task can match before a record says so.
    return std::any_of(me->Tasks.begin(), me->Tasks.end(), [&](const auto& task) {
        return task->UniqueId == uniqueId && std::find(states.begin(), states.end(), task->State()) != states.end();
    });
}

bool RacingCommunity::IsFlowerTaskCompleted(const std::string& uniqueId) const
{
    return OwnFlowerTaskIn(uniqueId, {RacingTask::STATE_COMPLETE});
}

bool RacingCommunity::IsFlowerTaskFailed(const std::string& uniqueId) const
{
    // A removed task counts as failed too.
    return OwnFlowerTaskIn(uniqueId, {RacingTask::STATE_FAILED, RacingTask::STATE_REMOVED});
}

void RacingCommunity::ClearCommunityData()
{
    AdditionalSlotCount = 0;
    // The slots are emptied in place, so pointers to them stay valid. Roster, score and rewards
    // are left as they are.
    for (const auto& task : AllNew) {
        task->ClearTasks();
    }
}
