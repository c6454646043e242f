#include "User/Friends/UserFriends.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Friends/AddNeighbourOperation.h"
#include "Network/Queries/Operations/Api/Friends/AddNeighboursSlotOperation.h"
#include "Network/Queries/Operations/Api/Friends/GetFriendInfoOperation.h"
#include "Network/Queries/Operations/Api/Friends/GetNeighboursOperation.h"
#include "Network/Queries/Operations/Api/Friends/RemoveNeighbourOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "User/AllUsers.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace {

QueryManager* FriendsQueries() { return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr; }

int NeighbourLevelOf(const UserData& user) { return user.Level != nullptr ? user.Level->Id : 0; }

auto FindFriendByUid(const UserFriends::Users& users, const std::string& uid)
{
    return std::find_if(users.begin(), users.end(), [&uid](const auto& user) { return user->Uid() == uid; });
}

void ApplyFriendsAnswer(const std::shared_ptr<BaseApiResponse>& answer)
{
    if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
        Game::ServerDataUpdater->Update(*answer);
    }
}

std::string FriendsErrorText(const std::exception_ptr& error)
{
    try {
        if (error) {
            std::rethrow_exception(error);
        }
    } catch (const std::exception& failure) {
        return failure.what();
    } catch (...) {
    }
    return "unknown error";
}

// Reports a failed friend request to the server and passes the failure on.
engine::Promise<void> ReportFriendsError(const std::exception_ptr& error)
{
    ServerLogs::OnFriendsLoadError(FriendsErrorText(error));
    return engine::Promise<void>::Rejected(error);
}

} // namespace

void UserFriends::Update(const ServerUser& record)
{
    bool changed = false;
    if (record.Neighbours) {
        ApplyChanges(Neighbours, *record.Neighbours);
        changed = true;
    }
    if (record.Subscribers) {
        ApplyChanges(Subscribers, *record.Subscribers);
        changed = true;
    }
    if (record.Info && record.Info->NeighboursSlots && *record.Info->NeighboursSlots != NeighboursSlots) {
        NeighboursSlots = *record.Info->NeighboursSlots;
        changed = true;
    }
    if (changed) {
        Updated.Invoke();
    }
}

template <class Changes>
void UserFriends::ApplyChanges(Users& users, const Changes& changes)
{
    for (const auto& [uid, value] : changes) {
        const auto found = FindFriendByUid(users, uid);
        if (found == users.end() && value > 0 && Game::AllUsers != nullptr) {
            if (std::shared_ptr<UserData> user = Game::AllUsers->CreateUser(uid, true)) {
                users.push_back(std::move(user));
            }
        } else if (found != users.end() && value < 1) {
            users.erase(found);
        }
    }
    SortUsers(users);
}

void UserFriends::SortUsers(Users& users)
{
    std::stable_sort(users.begin(), users.end(), [](const auto& a, const auto& b) { return NeighbourLevelOf(*a) < NeighbourLevelOf(*b); });
}

UserFriends::Users UserFriends::AllForMarket() const
{
    const auto byLevelDescending = [](Users users) {
        std::stable_sort(users.begin(), users.end(), [](const auto& a, const auto& b) { return NeighbourLevelOf(*a) > NeighbourLevelOf(*b); });
        return users;
    };
    Users all;
    if (Game::User != nullptr && Game::Checks != nullptr && Game::Checks->IsMarketAvailable(false)) {
        all.push_back(Game::User);
    }
    for (const Users& group : {byLevelDescending(Friends), byLevelDescending(Neighbours)}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

std::vector<std::string> UserFriends::UidsOf(const Users& users)
{
    std::vector<std::string> uids;
    uids.reserve(users.size());
    for (const auto& user : users) {
        uids.push_back(user->Uid());
    }
    return uids;
}

engine::Promise<void> UserFriends::Load(bool silent)
{
    if (_onLoadAll && !_onLoadAll->IsRejected()) {
        return *_onLoadAll;
    }
    engine::Promise<void> loaded;
    _onLoadAll = loaded;
    // The answers may come after the friends are gone (a reload): then only the promise is settled.
    LoadUsersFromServer(Neighbours, silent)
        .Then([this, alive = _alive.Token(), silent] {
            return alive.expired() ? engine::Promise<void>::Resolved() : LoadUsersFromServer(Subscribers, silent);
        })
        .Then(
            [this, alive = _alive.Token(), loaded]() mutable {
                if (!alive.expired()) {
                    Updated.Invoke();
                }
                loaded.Resolve();
            },
            [this, alive = _alive.Token(), loaded](const std::exception_ptr& error) mutable {
                if (!alive.expired()) {
                    Updated.Invoke();
                    GameLogger::error("Error while loading friends");
                }
                loaded.Reject(error);
            });
    return loaded;
}

engine::Promise<void> UserFriends::LoadUsersFromServer(const Users& users, bool silent)
{
    QueryManager* queries = FriendsQueries();
    if (queries == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return queries->RequestPromise(std::make_shared<GetNeighboursOperation>(UidsOf(users)), !silent)
        .Then(ApplyFriendsAnswer, ReportFriendsError);
}

engine::Promise<void> UserFriends::LoadFriendInfo(const UserData& user)
{
    QueryManager* queries = FriendsQueries();
    if (queries == nullptr) {
        return engine::Promise<void>::Resolved();
    }
    return queries->RequestPromise(std::make_shared<GetFriendInfoOperation>(user.Uid()), true)
        .Then(ApplyFriendsAnswer, ReportFriendsError);
}

int UserFriends::GetAddNeighbourK() const
{
    const ::Settings* settings = Game::Settings();
    if (settings == nullptr || settings->NEIGHBOURS_SLOT_BUY_COUNT == 0) {
        return 0;
    }
    const float bought = static_cast<float>(NeighboursSlots - settings->NEIGHBOURS_SLOT_START_COUNT)
        / static_cast<float>(settings->NEIGHBOURS_SLOT_BUY_COUNT);
    return static_cast<int>(std::nearbyint(bought));
}

int UserFriends::GetAddNeighbourSlotMoney2() const
{
    const ::Settings* settings = Game::Settings();
    if (settings == nullptr) {
        return 0;
    }
    return settings->NEIGHBOURS_SLOT_MONEY2 + settings->NEIGHBOURS_SLOT_INCPRICE * GetAddNeighbourK();
}

engine::Promise<void> UserFriends::AddNeighbourSlot()
{
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(GetAddNeighbourSlotMoney2(), true)) {
        return engine::Promise<void>::Rejected(nullptr);
    }
    // The step counts the slots bought before this one; the answer brings the crystals.
    const int k = GetAddNeighbourK();
    if (QueryManager* queries = FriendsQueries()) {
        queries->MultiRequest(std::make_shared<AddNeighboursSlotOperation>(k)).Done();
    }
    ++NeighboursSlots;
    Updated.Invoke();
    return engine::Promise<void>::Resolved();
}

void UserFriends::AddNeighbour(UserData& user)
{
    if (Game::Checks == nullptr) {
        return;
    }
    if (!Game::Checks->CanAddNeighbour()) {
        std::weak_ptr<UserData> wanted = user.weak_from_this();
        Game::Checks->Windows().OpenNotEnoughNeighbourSlots([this, alive = _alive.Token(), wanted] {
            if (std::shared_ptr<UserData> again = wanted.lock(); again != nullptr && !alive.expired()) {
                AddNeighbour(*again);
            }
        });
        return;
    }
    std::shared_ptr<UserData> neighbour = user.weak_from_this().lock();
    if (neighbour == nullptr || GetNeighbourByUid(user.Uid()) != nullptr) {
        return;
    }
    Neighbours.push_back(neighbour);
    if (const auto subscriber = FindFriendByUid(Subscribers, user.Uid()); subscriber != Subscribers.end()) {
        Subscribers.erase(subscriber);
    }
    Updated.Invoke();
    if (QueryManager* queries = FriendsQueries()) {
        queries->MultiRequest(std::make_shared<AddNeighbourOperation>(user.Uid())).Done();
    }
}

bool UserFriends::RemoveNeighbour(const UserData& user)
{
    const auto found = FindFriendByUid(Neighbours, user.Uid());
    if (found == Neighbours.end()) {
        return false;
    }
    Neighbours.erase(found);
    Updated.Invoke();
    if (QueryManager* queries = FriendsQueries()) {
        queries->MultiRequest(std::make_shared<RemoveNeighbourOperation>(user.Uid())).Done();
    }
    return true;
}

void UserFriends::Invite(bool byUser)
{
    GameLogger::info(std::string("[Friends] Invite (") + (byUser ? "by the player" : "by the game")
        + "): sharing a link needs the platform's share");
}

void UserFriends::Invite(int location)
{
    LastInviteLocation = location;
    GameLogger::info("[Friends] Invite from location " + std::to_string(location));
}

std::shared_ptr<UserData> UserFriends::GetNeighbourByUid(const std::string& uid) const
{
    const auto found = FindFriendByUid(Neighbours, uid);
    return found != Neighbours.end() ? *found : nullptr;
}

std::shared_ptr<UserData> UserFriends::GetSubscriberByUid(const std::string& uid) const
{
    const auto found = FindFriendByUid(Subscribers, uid);
    return found != Subscribers.end() ? *found : nullptr;
}
