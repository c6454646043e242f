/*
 * Keeps a room in step with the server and raises its events. Update copies times and rewards out
 * of a record, hands the players to UpdateUsers and closes with AfterUpdate, which turns the
 * change flags gathered on the way into new places and events. Separately, a one-second timer and
 * a subscription to the user's updates drive the end reports and the alarm check. Subclasses hook
 * in through the virtual steps, so the order of those steps matters to them too.
 */
#include "User/MiniGames/CurrentMiniGame.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/ServerObjects/MiniGames/ServerMiniGameData.h"
#include "Static/Items/Item.h"
#include "UI/OffersController.h"
#include "User/MiniGames/GlobalMiniGame.h"
#include "User/MiniGames/GlobalMiniGames.h"
#include "User/MiniGames/MiniGameThresholds.h"
#include "User/MiniGames/MiniGameTopReward.h"
#include "User/MiniGames/UserMiniGameData.h"
#include "User/Offers/UserOfferMiniGame.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <vector>

namespace {

constexpr int MAIN_AREA = 1;

// Higher score first; on equal scores the earlier score time, then the lower player id.
void NumberByScore(std::map<int, CurrentMiniGame::UserPtr>& users, int (*score)(const UserMiniGameData&),
    std::int64_t (*time)(const UserMiniGameData&), void (*setPlace)(UserMiniGameData&, int))
{
    std::vector<CurrentMiniGame::UserPtr> order;
    order.reserve(users.size());
    for (const auto& [id, user] : users) {
        order.push_back(user);
    }
    // Scores 50, 70 and 50 with times 10, 20 and 5 come out as 70 first, then the 50 reached at
    // time 5, then the 50 reached at time 10.
    std::stable_sort(order.begin(), order.end(), [&](const auto& a, const auto& b) {
        if (score(*a) != score(*b)) {
            return score(*a) > score(*b);
        }
        // The server compares the low 32 bits of the difference.
        const auto diff = static_cast<std::int32_t>(static_cast<std::uint32_t>(time(*a) - time(*b)));
        if (diff != 0) {
            return diff < 0;
        }
        return a->PlayerId < b->PlayerId;
    });
    // Places run from 1 without gaps, and tied players get different numbers rather than sharing
    // one.
    int place = 1;
    for (const auto& user : order) {
        setPlace(*user, place++);
    }
}

} // namespace

// Thresholds receives `this` while the members declared after it are not yet initialised, so its
// constructor must not read them.
CurrentMiniGame::CurrentMiniGame(std::string id, ::GlobalMiniGame* globalMiniGame)
    : Id(std::move(id)), GlobalMiniGame(globalMiniGame), Thresholds(std::make_shared<MiniGameThresholds>(this))
{
    AddListeners();
}

// Both callbacks capture `this`, so they have to be gone before the members are destroyed.
CurrentMiniGame::~CurrentMiniGame() { RemoveListeners(); }

UserOfferMiniGame* CurrentMiniGame::Offer() const { return GlobalMiniGame != nullptr ? GlobalMiniGame->Offer.get() : nullptr; }

void CurrentMiniGame::Update(const ServerMiniGameData* data)
{
    if (data == nullptr) {
        return;
    }
    // Etm sets the end of play and Ctm the end of counting. A field left out of the record falls
    // back to the value already held.
    PlayEndTime = data->Etm.value_or(PlayEndTime);
    EndTime = data->Ctm.value_or(EndTime);
    if (!data->GameType.empty()) {
        GameType = data->GameType;
    }
    if (data->Rewards) {
        for (const auto& [id, reward] : *data->Rewards) {
            AddReward(id)->Update(&reward, false);
        }
    }
    // Box rewards share the Rewards map with the ordinary ones, so an id found in both
    // dictionaries updates a single object twice, the box pass last.
    if (data->BoxRewards) {
        for (const auto& [id, reward] : *data->BoxRewards) {
            AddReward(id)->Update(&reward, true);
        }
    }
    // Both calls are virtual. Flags raised by a subclass while it reads the players are still up
    // when AfterUpdate looks at them.
    UpdateUsers(data);
    AfterUpdate();
}

void CurrentMiniGame::UpdateUsers(const ServerMiniGameData* data)
{
    const auto players = data != nullptr ? data->DefaultPlayers() : std::nullopt;
    if (!players) {
        return;
    }
    for (const auto& [id, player] : *players) {
        // This has to be asked before GetUserById, which inserts the missing entry and would make
        // every player look known.
        if (Users.find(id) == Users.end()) {
            _usersAdded = true;
        }
        const UserPtr user = GetUserById(id);
        user->Update(&player);
        // GetUserById gives a real entry, so an unknown current user, which is null, never
        // matches. The thresholds follow the current player's record alone.
        if (user == CurrentUser()) {
            Thresholds->Update(&player);
        }
    }
}

// New players are announced before the sorting, so handlers of that event may still see unsettled
// places. The changed event comes after the sort and finds the new places. Old places are
// renumbered without an event of their own.
void CurrentMiniGame::AfterUpdate()
{
    if (_usersAdded) {
        GlobalMiniGames::TriggerEventOnUserAdded(Offer());
    }
    if (_oldScoreChanged) {
        SortUsersOldPlaces();
    }
    if (_userChanged) {
        SortUsersPlaces();
        GlobalMiniGames::TriggerEventOnUserChanged(Offer());
    }
    _usersAdded = false;
    _oldScoreChanged = false;
    _userChanged = false;
}

CurrentMiniGame::UserPtr CurrentMiniGame::GetUserById(int playerId) { return FindOrAddUser<UserMiniGameData>(playerId); }

std::shared_ptr<MiniGameTopReward> CurrentMiniGame::AddReward(int id)
{
    // The subscript leaves a null slot for a new id, and it is filled at once. GetRewardForPlace
    // dereferences every entry without a check and relies on that.
    auto& reward = Rewards[id];
    if (reward == nullptr) {
        reward = std::make_shared<MiniGameTopReward>(this, id);
    }
    return reward;
}

CurrentMiniGame::UserPtr CurrentMiniGame::CurrentUser() const
{
    // Once found, the entry is kept for later calls. Until then each call searches again, since
    // the player may arrive with a later record.
    if (_currentUser == nullptr) {
        const auto found = std::find_if(
            Users.begin(), Users.end(), [](const auto& entry) { return entry.second->IsCurrentUser(); });
        if (found != Users.end()) {
            _currentUser = found->second;
        }
    }
    return _currentUser;
}

std::shared_ptr<MiniGameTopReward> CurrentMiniGame::GetRewardForPlace(int placeId) const
{
    std::shared_ptr<MiniGameTopReward> best;
    for (const auto& [id, reward] : Rewards) {
        // With bands starting at 1, 4 and 11, place 7 gets the band of 4 and place 0 gets none. If
        // two bands start at the same place, the lower id wins.
        if (reward->Place <= placeId && (best == nullptr || reward->Place > best->Place)) {
            best = reward;
        }
    }
    return best;
}

// An unknown end, stored as 0, also gives 0 here, so a caller that must tell "over" from "unknown"
// has to test EndTime as well, as OnTimer does.
std::int64_t CurrentMiniGame::TimeLeft() const { return std::max<std::int64_t>(0, EndTime - GameTime::Now()); }

std::int64_t CurrentMiniGame::PlayTimeLeft() const
{
    return std::max<std::int64_t>(0, PlayEndTime - GameTime::Now());
}

int CurrentMiniGame::Score() const
{
    const auto item = ScoreItem();
    if (item == nullptr || Game::User == nullptr || Game::User->Items == nullptr) {
        return 0;
    }
    return Game::User->Items->GetCount(item->Id, true, MAIN_AREA);
}

void CurrentMiniGame::SetScore(int value) const
{
    const auto item = ScoreItem();
    if (item != nullptr && Game::User != nullptr && Game::User->Items != nullptr) {
        Game::User->Items->Set(*item, MAIN_AREA, value);
    }
}

int CurrentMiniGame::wasLastAnimScore()
{
    // -1 means not taken yet. The score is captured at the first call made with static data
    // present, and until then the caller gets -1.
    if (IsGetStatic() && _wasLastAnimScore == -1) {
        _wasLastAnimScore = Score();
    }
    return _wasLastAnimScore;
}

void CurrentMiniGame::EnableDisableAlarm(bool val)
{
    // The check runs every second, so without this exit the progress event would be raised each
    // time. The new value is stored even when there is no HUD or offer to notify.
    if (val == _needAlarm) {
        return;
    }
    _needAlarm = val;
    if (OffersController::OfHud() != nullptr && Offer() != nullptr) {
        OffersController::TriggerEventOnProgress(Offer());
    }
}

void CurrentMiniGame::SortUsersPlaces()
{
    NumberByScore(
        Users, [](const UserMiniGameData& user) { return user.Score; },
        [](const UserMiniGameData& user) { return user.ScoreUpdateTime; },
        [](UserMiniGameData& user, int place) { user.SetPlace(place); });
}

void CurrentMiniGame::SortUsersOldPlaces()
{
    NumberByScore(
        Users, [](const UserMiniGameData& user) { return user.OldScore(); },
        [](const UserMiniGameData& user) { return user.OldScoreUpdateTime; },
        [](UserMiniGameData& user, int place) { user.SetOldPlace(place); });
}

void CurrentMiniGame::AddListeners()
{
    // Dropping the old pair first lets this be called again without leaving two timers running.
    RemoveListeners();
    _timer = Utils::ForEachSecond([this] { OnTimer(); });
    if (Game::User != nullptr) {
        _userListener = Game::User->Updated.Subscribe([this] { OnUpdate(); });
    }
}

void CurrentMiniGame::RemoveListeners()
{
    _timer.Dispose();
    _userListener.Dispose();
}

void CurrentMiniGame::OnTimer()
{
    // Only one end is reported per tick. If both ends are reached together, the end of counting
    // goes out now, and the end of play and the alarm check wait for the next second. A raised
    // flag stays up for the life of the room.
    if (!_timeEndReported && EndTime > 0 && TimeLeft() == 0) {
        _timeEndReported = true;
        GlobalMiniGames::TriggerEventOnTimeEnd(Offer());
        return;
    }
    if (!_playTimeEndReported && PlayEndTime > 0 && PlayTimeLeft() == 0) {
        _playTimeEndReported = true;
        GlobalMiniGames::TriggerEventOnPlayTimeEnd(Offer());
    }
    CheckAlarm();
}

void CurrentMiniGame::OnUpdate()
{
    // Called for its side effect: the first user update with static data fixes the score from
    // which the animation starts.
    wasLastAnimScore();
    CheckAlarm();
}
