/*
 * Holds the player's friends, custom friends, neighbours and subscribers, loads them and sends the
 * changes the player makes to them. Load fetches custom friends first, then runs one shared chain:
 * neighbours, subscribers, social network friends, and last the friends' request that uses the
 * uids gathered before. Answers go through Game::ServerDataUpdater, and server records reach the
 * lists through Update. Neighbour and slot changes are applied locally and announced by Updated
 * without waiting for the server. Callbacks that outlive a call hold a token of _alive and leave
 * the members alone once it has expired.
 */
#include "User/Friends/UserFriends.h"

#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Friends/AddNeighbourOperation.h"
#include "Network/Queries/Operations/Api/Friends/AddNeighboursSlotOperation.h"
#include "Network/Queries/Operations/Api/Friends/GetFriendInfoOperation.h"
#include "Network/Queries/Operations/Api/Friends/GetFriendsOperation.h"
#include "Network/Queries/Operations/Api/Friends/GetNeighboursOperation.h"
#include "Network/Queries/Operations/Api/Friends/RemoveNeighbourOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/User/ServerUser.h"
#include "Localization/GameLocalization.h"
#include "Platform/Adapter/AbstractSocialAdapter.h"
#include "Platform/Adapter/SocialNetwork.h"
#include "Platform/Mobile/PlatformMobile.h"
#include "Platform/Mobile/Share/AbstractShare.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Settings.h"
#include "User/AllUsers.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/GameChecks.h"
#include "UI/ControlElements/Loader.h"
#include "User/ServerDataUpdater.h"
#include "User/Sockets/UserChannels.h"
#include "User/Sockets/UserSockets.h"
#include "User/Train/UserTrainOrders.h"
#include "User/UserData.h"
#include "User/Wishes/UserWishes.h"
#include "Utils/Utils.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <utility>

namespace {

QueryManager* FriendsQueries() { return Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr; }

// A user without a level counts as 0, so such users come first in SortUsers and last in the groups
// of AllForMarket.
int NeighbourLevelOf(const UserData& user) { return user.Level != nullptr ? user.Level->Id : 0; }

// Dereferences the entries it passes, so the lists must hold no null pointers; the code that adds
// users tests them before the push.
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

// Rethrowing is how the text inside an exception_ptr is reached. A null pointer, or something
// thrown that is not a std::exception, ends in the fixed text.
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
    // Returning a rejection matters here: a handler that returned normally would turn the failure
    // into a success, and the load chain would go on to its next step.
    ServerLogs::OnFriendsLoadError(FriendsErrorText(error));
    return engine::Promise<void>::Rejected(error);
}

// A command sent alone; one that cannot be sent at all (no server) is a rejection, not a throw.
template <class TOperation>
engine::Promise<std::shared_ptr<BaseApiResponse>> FriendsSendAlone(std::shared_ptr<TOperation> operation, bool needLock)
{
    using Answer = std::shared_ptr<BaseApiResponse>;
    QueryManager* queries = FriendsQueries();
    if (queries == nullptr) {
        return engine::Promise<Answer>::Rejected(std::make_exception_ptr(std::runtime_error("No network")));
    }
    try {
        return queries->RequestPromise(std::move(operation), needLock).Then([](const Answer& answer) { return answer; });
    } catch (const std::exception&) {
        return engine::Promise<Answer>::Rejected(std::current_exception());
    }
}

// The spinner stays up until `wait` settles; a silent load shows nothing.
void FriendsShowLoaderUntil(const engine::Promise<void>& wait, bool silent)
{
    // The loader is not even asked for when the load is silent, and a missing loader is tolerated.
    if (::Loader* loader = silent ? nullptr : Game::Loader()) {
        loader->ShowByPromise(wait);
    }
}

AbstractSocialAdapter* FriendsSocialAdapter() { return Game::Social != nullptr ? Game::Social->Adapter.get() : nullptr; }

UserSockets* FriendsSockets() { return Game::User != nullptr ? Game::User->Sockets.get() : nullptr; }

std::string FriendsPlayerUid() { return Game::User != nullptr ? Game::User->Uid() : std::string(); }

std::vector<std::string> FriendsUidsOf(const UserFriends::Users& users)
{
    std::vector<std::string> uids;
    uids.reserve(users.size());
    for (const auto& user : users) {
        uids.push_back(user->Uid());
    }
    return uids;
}

} // namespace

// Takes in the parts the record carries and leaves the others alone. However many parts changed,
// Updated fires once at the end, when all the lists are already in their new state.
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
    // The slot count is a change only if it differs, while a list that is present counts as one
    // even when it alters nothing.
    if (record.Info && record.Info->NeighboursSlots && *record.Info->NeighboursSlots != NeighboursSlots) {
        NeighboursSlots = *record.Info->NeighboursSlots;
        changed = true;
    }
    if (record.Info) {
        // Replaces the kept uids as a whole. No request is made here; the next Load asks for those
        // not loaded yet.
        if (std::optional<std::vector<std::string>> custom = record.Info->CustomFriends()) {
            _customFriendsUids = std::move(*custom);
            changed = true;
        }
    }
    if (changed) {
        Updated.Invoke();
    }
}

// Reads the record as differences, not as a full list: a value above 0 adds an unknown uid, a
// value below 1 removes a known one, anything else does nothing. With a and b listed, {b: 0, c: 1,
// a: 1} leaves a and c. The list is sorted again afterwards.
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

// Lowest level first. The sort is stable, so users of equal level keep their order and do not jump
// about on an update.
void UserFriends::SortUsers(Users& users)
{
    std::stable_sort(users.begin(), users.end(), [](const auto& a, const auto& b) { return NeighbourLevelOf(*a) < NeighbourLevelOf(*b); });
}

// The player comes first if the market is available, then the friends, then the neighbours. The
// two groups are sorted separately, not together: friends of levels 5 and 9 with a neighbour of
// level 12 give 9, 5, 12.
UserFriends::Users UserFriends::AllForMarket() const
{
    // Takes the list by value, so the sort leaves the order of the member lists untouched.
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

UserFriends::UserFriends() = default;

// The login callback captures a bare this without a token, so the subscription has to end with the
// object.
UserFriends::~UserFriends() { _loginSubscription.Dispose(); }

// Follows the login state of the social network. The former subscription is dropped first, so a
// repeated call does not leave two callbacks. The refresh at the end also gives the lists their
// starting state when there is no adapter.
engine::Promise<void> UserFriends::InitFriends()
{
    _loginSubscription.Dispose();
    if (AbstractSocialAdapter* adapter = FriendsSocialAdapter()) {
        _loginSubscription = adapter->IsLoggedIn().Subscribe([this](bool) { RefreshSNConnection(); });
    }
    RefreshSNConnection();
    return engine::Promise<void>::Resolved();
}

// Forgets what depended on the login: the social profiles, the finished or running full load and
// the friends. Friends restarts with the one fake entry. CustomFriends is kept, so the next Load
// puts those users back through CheckCustomFriends without asking for them again.
void UserFriends::RefreshSNConnection()
{
    FriendsFromSN.reset();
    _onLoadAll.reset();
    Friends.clear();
    if (Game::AllUsers != nullptr) {
        if (std::shared_ptr<UserData> fake = Game::AllUsers->CreateUser(std::string(FAKE_UID), true)) {
            Friends.push_back(std::move(fake));
        }
    }
}

// Custom friends are checked on each call, but the full load is shared. The returned promise
// settles with that full load, which itself waits for the custom friends only in the call that
// started it.
engine::Promise<void> UserFriends::Load(bool silent)
{
    engine::Promise<void> loaded;
    engine::Promise<void> custom
        = CheckCustomFriends(_customFriendsUids, silent).Then([this, alive = _alive.Token()](bool appended) {
              // Announced here because a call that reuses a finished full load would otherwise add
              // friends without any notice.
              if (appended && !alive.expired()) {
                  Updated.Invoke();
              }
          });
    // A pending or resolved load is reused, so several calls cause one chain of requests. A new
    // chain starts after a rejection or after RefreshSNConnection has cleared the old one.
    if (!_onLoadAll || _onLoadAll->IsRejected()) {
        _onLoadAll = RunFullLoad(custom, silent);
    }
    // A failed full load leaves this pending: the next Load tries again.
    _onLoadAll->Done([loaded]() mutable { loaded.Resolve(); }, [](const std::exception_ptr&) {});
    return loaded;
}

// The custom friends come first, so that the friends' request names them too.
engine::Promise<void> UserFriends::RunFullLoad(const engine::Promise<void>& customFriends, bool silent)
{
    engine::Promise<void> all;
    FriendsShowLoaderUntil(all, silent);
    // The answers may come after the friends are gone (a reload): then only the promise is settled.
    const auto alive = _alive.Token();
    // The steps run strictly one after another. The social network step has to precede the
    // friends' request, which sends the uids it stores in FriendsFromSN. A rejected step skips the
    // remaining ones and lands in the failure handler below.
    customFriends
        .Then([this, alive, silent] {
            return alive.expired() ? engine::Promise<void>::Resolved() : LoadNeighboursFromServer(silent);
        })
        .Then([this, alive, silent] {
            return alive.expired() ? engine::Promise<void>::Resolved() : LoadSubscribersFromServer(silent);
        })
        .Then([this, alive] { return alive.expired() ? engine::Promise<void>::Resolved() : LoadFriendsFromSN(); })
        .Then([this, alive, silent] {
            return alive.expired() ? engine::Promise<void>::Resolved() : LoadFriendsFromServer(silent);
        })
        .Done(
            [this, alive, all]() mutable {
                if (!alive.expired()) {
                    Updated.Invoke();
                }
                all.Resolve();
            },
            [this, alive, all](const std::exception_ptr& error) mutable {
                // Listeners are told on failure as well, because the steps before the failed one
                // may already have applied their answers.
                if (!alive.expired()) {
                    Updated.Invoke();
                    GameLogger::error("Error while loading friends");
                }
                all.Reject(error);
            });
    return all;
}

// Resolves to true if at least one custom friend was new to Friends. The check by uid keeps a
// second call from adding the same user twice.
engine::Promise<bool> UserFriends::CheckCustomFriends(const std::vector<std::string>& uids, bool silent)
{
    return GetCustomFriendsFromServer(uids, silent).Then([this, alive = _alive.Token()] {
        bool appended = false;
        if (alive.expired()) {
            return appended;
        }
        for (const auto& custom : CustomFriends) {
            if (FindFriendByUid(Friends, custom->Uid()) == Friends.end()) {
                Friends.push_back(custom);
                appended = true;
            }
        }
        return appended;
    });
}

engine::Promise<void> UserFriends::GetCustomFriendsFromServer(const std::vector<std::string>& uids, bool silent)
{
    // One request at a time: a later call waits for the running one and then starts over, so its
    // missing uids are worked out against what that request brought. The uids are copied into the
    // callback because Load passes _customFriendsUids by reference, and that list can change
    // during the wait.
    if (_getCustomFriendsInProcess.IsPending()) {
        return _getCustomFriendsInProcess.Then([this, alive = _alive.Token(), uids, silent] {
            return alive.expired() ? engine::Promise<void>::Resolved() : GetCustomFriendsFromServer(uids, silent);
        });
    }
    std::vector<std::string> missing;
    // With uids a, b and c and a already in CustomFriends, just b and c are requested. If nothing
    // is missing, no request is sent and the result is resolved at once.
    for (const std::string& uid : uids) {
        if (GetCustomFriendByUid(uid) == nullptr) {
            missing.push_back(uid);
        }
    }
    // The kept uids forget the friends already loaded, so a later load asks only for the rest.
    std::erase_if(_customFriendsUids, [this](const std::string& uid) { return GetCustomFriendByUid(uid) != nullptr; });
    _getCustomFriendsInProcess = missing.empty() ? engine::Promise<void>::Resolved() : RequestCustomFriends(missing, silent);
    return _getCustomFriendsInProcess;
}

// Fills CustomFriends from the answer. The promise resolves on failure too, which lets
// CheckCustomFriends and the full load behind it continue.
engine::Promise<void> UserFriends::RequestCustomFriends(std::vector<std::string> uids, bool silent)
{
    engine::Promise<void> done;
    FriendsShowLoaderUntil(done, silent);
    auto operation = std::make_shared<GetNeighboursOperation>(uids);
    // A failure is only reported: the rest of the load goes on without these friends.
    FriendsSendAlone(operation, !silent)
        .Done(
            [this, alive = _alive.Token(), uids, done](const std::shared_ptr<BaseApiResponse>& answer) mutable {
                ApplyFriendsAnswer(answer);
                if (!alive.expired() && answer != nullptr && answer->Users != nullptr && Game::AllUsers != nullptr) {
                    for (const auto& [uid, record] : *answer->Users) {
                        // The uid inside the record goes before the key of the answer, which
                        // serves when the record has no info.
                        const std::string& friendUid = record.Info ? record.Info->Uid : uid;
                        // Takes in requested users alone, and skips those that are already there,
                        // so CustomFriends has one entry for a uid.
                        if (std::find(uids.begin(), uids.end(), friendUid) == uids.end()
                            || GetCustomFriendByUid(friendUid) != nullptr) {
                            continue;
                        }
                        if (std::shared_ptr<UserData> custom = Game::AllUsers->CreateUser(&record, true)) {
                            CustomFriends.push_back(std::move(custom));
                        }
                    }
                }
                if (done.IsPending()) {
                    done.Resolve();
                }
            },
            [done](const std::exception_ptr& error) mutable {
                ServerLogs::OnFriendsLoadError(FriendsErrorText(error));
                if (done.IsPending()) {
                    done.Resolve();
                }
            });
    return done;
}

engine::Promise<void> UserFriends::LoadNeighboursFromServer(bool silent) { return LoadUsersFromServer(Neighbours, silent); }

engine::Promise<void> UserFriends::LoadSubscribersFromServer(bool silent)
{
    return LoadUsersFromServer(Subscribers, silent);
}

// Asks the server about users already in the given list, by uid. The answer is not read here: what
// it changes comes in through the server data updater. A failure is reported and passed on, which
// stops the full load.
engine::Promise<void> UserFriends::LoadUsersFromServer(const Users& users, bool silent)
{
    return FriendsSendAlone(std::make_shared<GetNeighboursOperation>(FriendsUidsOf(users)), !silent)
        .Then(ApplyFriendsAnswer, ReportFriendsError);
}

engine::Promise<void> UserFriends::LoadFriendsFromSN()
{
    AbstractSocialAdapter* adapter = FriendsSocialAdapter();
    // A stored list, even an empty one, counts as loaded and is not fetched again until
    // RefreshSNConnection resets it. Without an adapter or a login there is nothing to fetch,
    // which is no error.
    if (FriendsFromSN || adapter == nullptr || !adapter->IsLoggedIn().Value()) {
        return engine::Promise<void>::Resolved();
    }
    engine::Promise<void> settled;
    // A failure resolves as well, leaving FriendsFromSN unset; the friends' request then goes out
    // with the uids of Friends alone.
    adapter->GetAppFriends().Done(
        [this, alive = _alive.Token(), settled](const Profiles& profiles) mutable {
            if (!alive.expired()) {
                FriendsFromSN = profiles;
            }
            settled.Resolve();
        },
        [settled](const std::exception_ptr&) mutable { settled.Resolve(); });
    return settled;
}

// Sends the uids of the present friends, custom ones included, followed by those of the social
// profiles. The answer is applied to the game data first, and then the users not yet listed are
// added.
engine::Promise<void> UserFriends::LoadFriendsFromServer(bool silent)
{
    std::vector<std::string> uids = FriendsUidsOf(Friends);
    if (FriendsFromSN) {
        for (const SocialProfile& profile : *FriendsFromSN) {
            uids.push_back(profile.Uid);
        }
    }
    return FriendsSendAlone(std::make_shared<GetFriendsOperation>(std::move(uids)), !silent)
        .Then(
            [this, alive = _alive.Token()](const std::shared_ptr<BaseApiResponse>& answer) {
                ApplyFriendsAnswer(answer);
                GameLogger::debug(std::string("response is null == ") + (answer == nullptr ? "True" : "False")
                    + ", response.Users is null == " + (answer == nullptr || answer->Users == nullptr ? "True" : "False"));
                if (!alive.expired()) {
                    AddFriendsFromAnswer(answer.get());
                }
            },
            ReportFriendsError);
}

// Friends are only ever added here: a friend the answer leaves out stays.
void UserFriends::AddFriendsFromAnswer(const BaseApiResponse* answer)
{
    if (answer == nullptr || answer->Users == nullptr || Game::AllUsers == nullptr) {
        return;
    }
    for (const auto& [uid, record] : *answer->Users) {
        // A record without info has no uid to compare and is skipped, as is a user already in
        // Friends.
        if (!record.Info || FindFriendByUid(Friends, record.Info->Uid) != Friends.end()) {
            continue;
        }
        if (std::shared_ptr<UserData> user = Game::AllUsers->CreateUser(&record, true)) {
            Friends.push_back(std::move(user));
        }
    }
}

// Loads a visited friend's data and then listens to that friend's channels. The user is held
// weakly, so the request does not keep it alive; if it is gone when the answer comes, the data are
// still applied but nothing is subscribed.
engine::Promise<void> UserFriends::LoadFriendInfo(const UserData& user)
{
    std::weak_ptr<const UserData> visited = user.weak_from_this();
    return FriendsSendAlone(std::make_shared<GetFriendInfoOperation>(user.Uid()), true)
        .Then(
            [this, alive = _alive.Token(), visited](const std::shared_ptr<BaseApiResponse>& answer) {
                if (answer != nullptr) {
                    // Has to run before the answer is applied, since clearing afterwards would
                    // wipe the train orders and wishes the answer has just brought.
                    ClearPreviousTrainData(*answer);
                }
                ApplyFriendsAnswer(answer);
                const std::shared_ptr<const UserData> friendUser = visited.lock();
                if (!alive.expired() && friendUser != nullptr) {
                    SubscribeFriendsInfo(*friendUser);
                }
            },
            ReportFriendsError);
}

// Touches just the users named in the answer, and of those the ones the game already knows; a new
// user has no old train data to clear.
void UserFriends::ClearPreviousTrainData(const BaseApiResponse& answer)
{
    if (answer.Users == nullptr) {
        return;
    }
    const std::shared_ptr<UserCommunity> community =
        Game::User != nullptr && Game::User->Communities != nullptr ? Game::User->Communities->Community() : nullptr;
    for (const auto& [uid, record] : *answer.Users) {
        // A member of the own community is known there first.
        std::shared_ptr<UserData> user = community != nullptr ? community->GetUserData(uid) : nullptr;
        if (user == nullptr && Game::AllUsers != nullptr) {
            user = Game::AllUsers->GetByUid(uid);
        }
        if (user == nullptr) {
            continue;
        }
        if (user->TrainOrders != nullptr) {
            user->TrainOrders->ClearGroups();
        }
        if (user->Wishes != nullptr) {
            user->Wishes->ClearTrainWishes();
        }
    }
}

// Reads the channels from the user, so it is called after the answer has been applied. They are
// also noted in FriendsChannelsWithSubscribe, from which UnsubscribeFriendsInfo later undoes the
// subscriptions.
void UserFriends::SubscribeFriendsInfo(const UserData& user)
{
    const ::Settings* settings = Game::Settings();
    if (settings == nullptr || !settings->SHOW_ACTION_NEIGHBOURS || user.Channels == nullptr) {
        return;
    }
    const std::vector<ServerChannel>& channels = user.Channels->All;
    FriendsChannelsWithSubscribe.insert(FriendsChannelsWithSubscribe.end(), channels.begin(), channels.end());
    if (UserSockets* sockets = FriendsSockets()) {
        sockets->Subscribe(channels);
    }
}

// The noted channels are forgotten even when there are no sockets, so a later visit starts with an
// empty list.
void UserFriends::UnsubscribeFriendsInfo()
{
    if (UserSockets* sockets = FriendsSockets()) {
        for (const ServerChannel& channel : FriendsChannelsWithSubscribe) {
            sockets->Unsubscribe(channel);
        }
    }
    FriendsChannelsWithSubscribe.clear();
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
    // The price grows linearly: with a base of 10, an increase of 5 and 2 steps made, the next
    // slot costs 10 + 5 * 2 = 20.
    return settings->NEIGHBOURS_SLOT_MONEY2 + settings->NEIGHBOURS_SLOT_INCPRICE * GetAddNeighbourK();
}

engine::Promise<void> UserFriends::AddNeighbourSlot()
{
    if (Game::Checks == nullptr || !Game::Checks->EnoughMoney2(GetAddNeighbourSlotMoney2(), true)) {
        // The rejection carries a null error, so a handler has to test it before rethrowing, as
        // FriendsErrorText does.
        return engine::Promise<void>::Rejected(nullptr);
    }
    // The step counts the slots bought before this one; the answer brings the crystals.
    const int k = GetAddNeighbourK();
    if (QueryManager* queries = FriendsQueries()) {
        queries->MultiRequest(std::make_shared<AddNeighboursSlotOperation>(k)).Done();
    }
    // Raised without waiting for the answer. If the server later reports another number, Update
    // replaces this one.
    ++NeighboursSlots;
    Updated.Invoke();
    return engine::Promise<void>::Resolved();
}

// Adds the user at the end of the list, takes them off the subscribers and tells the server. The
// order by level returns with the next neighbour record in Update.
void UserFriends::AddNeighbour(UserData& user)
{
    if (Game::Checks == nullptr) {
        return;
    }
    if (!Game::Checks->CanAddNeighbour()) {
        std::weak_ptr<UserData> wanted = user.weak_from_this();
        // The window may call back much later, so both the user and this object are checked again.
        // The retry goes through the whole method, including the slot check, and may open the
        // window once more.
        Game::Checks->Windows().OpenNotEnoughNeighbourSlots([this, alive = _alive.Token(), wanted] {
            if (std::shared_ptr<UserData> again = wanted.lock(); again != nullptr && !alive.expired()) {
                AddNeighbour(*again);
            }
        });
        return;
    }
    // The list shares ownership, so the user must already be held by a shared_ptr; otherwise
    // nothing is added. Someone who is a neighbour already is not added or sent a second time.
    // This pointer also keeps the user alive while the subscriber entry is erased.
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

// False means the user was not a neighbour; then no update is announced and nothing is sent.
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

// Chooses the link by the settings: without a landing address the store link with a referrer is
// shared.
void UserFriends::Invite(int location)
{
    LastInviteLocation = location;
    const ::Settings* settings = Game::Settings();
    if (settings == nullptr || settings->ONE_LINK_LANDING.empty()) {
        InviteOld(location);
    } else {
        InviteByOneLink(location);
    }
}

// Requires loaded settings, which Invite has tested. The inviting player and the place of the
// invitation travel as link parameters, and the link itself is the whole shared text.
void UserFriends::InviteByOneLink(int location)
{
    const std::vector<std::pair<std::string, std::string>> parameters{{"af_sub1", "invite"},
        {"af_sub2", FriendsPlayerUid()}, {"af_sub3", std::to_string(location)}, {"lang", GameLocalization::Locale}};
    const std::string link = Utils::GetURL(Game::Settings()->ONE_LINK_LANDING, parameters);
    GameLogger::debug("InviteByOneLink: " + link);
    Share(Game::Localize("invite_friend_mobile_title"), link, location);
}

// For location 3 the link ends in "%2526loc%253D3". The first decoding makes that "%26loc%3D3",
// the second "&loc=3", so the location stays part of the referrer until then.
void UserFriends::InviteOld(int location)
{
    // The store passes the referrer on once decoded, so its separators are escaped twice.
    const std::string link = PlatformMobile::ShareUrl() + "&referrer=friend_" + FriendsPlayerUid() + "%2526" + "loc" + "%253D"
        + std::to_string(location);
    Share(Game::Localize("invite_friend_mobile_title"), Game::Localize("invite_friend_mobile_msg", {link}), location);
}

// Shows the loader until the share sheet answers. The promise must settle on every path, or the
// loader would stay up.
void UserFriends::Share(const std::string& title, const std::string& text, int location)
{
    engine::Promise<void> answered;
    FriendsShowLoaderUntil(answered, false);
    AbstractShare* share = Game::Mobile != nullptr ? Game::Mobile->Share.get() : nullptr;
    // A sheet already open drops this one without an answer.
    const bool opens = share != nullptr && !share->IsProcessing();
    if (share != nullptr) {
        share->ShareText(
            title, text,
            [answered, location](AbstractShare::ShareResult result) mutable {
                // A cancelled or failed share is not logged as an invitation, but it still
                // releases the loader.
                if (result == AbstractShare::ShareResult::Shared) {
                    ServerLogs::InviteSuccessFromLocation(std::to_string(location));
                }
                if (answered.IsPending()) {
                    answered.Resolve();
                }
            },
            nullptr, "Image.png");
    } else {
        GameLogger::debug("No sharing set up for this platform.");
    }
    // No sheet opened (no sharing here, or one already open): no answer will come.
    if (answered.IsPending() && (!opens || !share->IsProcessing())) {
        // If the sheet was free and is processing now, the callback above will settle the promise.
        // If it was busy before, or is not processing after the call, the wait ends here. The
        // pending test covers a callback that has already run inside ShareText.
        answered.Resolve();
    }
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

std::shared_ptr<UserData> UserFriends::GetCustomFriendByUid(const std::string& uid) const
{
    const auto found = FindFriendByUid(CustomFriends, uid);
    return found != CustomFriends.end() ? *found : nullptr;
}

// Builds a new list without the fake entries, such as those for which IsFakeFriend holds; Friends
// itself keeps them.
UserFriends::Users UserFriends::GetReal() const
{
    Users real;
    std::copy_if(Friends.begin(), Friends.end(), std::back_inserter(real),
        [](const auto& user) { return user != nullptr && !user->IsFakeFriend() && !user->IsFake(); });
    return real;
}
