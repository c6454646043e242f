/*
 * Tracks a player's membership and sends the community commands. A command goes out through
 * SendCommunityCommand, which hands the answer to the shared data updater before the caller's
 * continuation runs, so a settled promise means the models are already up to date. Incoming
 * records split in two: UpdateUserCommunity sets which community the player is in, and Update
 * fills that community and its chat. Community objects made by id sit in one static list, so
 * player models with the same community share one object. Socket channels are followed only for
 * the current player.
 */
#include "User/Communities/UserCommunities.h"

#include "Core/GameTime.h"
#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Community/CommunitiesListOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityData.h"
#include "Network/Queries/Operations/Api/Community/CommunityEnterOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityExitOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityInfoOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityInitOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityInviteAnswerOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityInviteOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityRequestAnswerOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityRequestOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunitySetParticipantRoleOperation.h"
#include "Network/Queries/Operations/Api/Community/CommunityUpdateOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Community/ServerCommunity.h"
#include "Network/Queries/ServerObjects/Community/ServerUserCommunity.h"
#include "Network/Queries/ServerObjects/Global/ServerGlobalData.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/Loader.h"
#include "User/Chat/UserChat.h"
#include "User/ServerDataUpdater.h"
#include "User/Sockets/UserSockets.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/json/OrderedMap.h"

#include <algorithm>
#include <stdexcept>

namespace {

constexpr float COMMUNITY_LOADER_DELAY = 0.5f;

// Throws at once instead of returning a rejected promise, so a command sent before the network
// exists fails in the caller and a Catch on the promise does not see it.
QueryManager* CommunityQueries()
{
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (queries == nullptr) {
        throw std::logic_error("[UserCommunities] There is no request manager for the community command");
    }
    return queries;
}

// Sent alone with the input lock; the answer is applied before `then` sees it.
template <class TOperation, class F>
auto SendCommunityCommand(std::shared_ptr<TOperation> operation, F then)
{
    // The updater runs first so that `then`, and whoever waits on its result, reads models that
    // already reflect the answer. A null answer skips the updater but still reaches `then`.
    return CommunityQueries()->RequestPromise(std::move(operation), true).Then([then = std::move(then)](const auto& answer) {
        if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
            Game::ServerDataUpdater->Update(*answer);
        }
        return then(answer);
    });
}

template <class TOperation>
engine::Promise<void> SendCommunityCommand(std::shared_ptr<TOperation> operation, bool membershipChanges)
{
    return SendCommunityCommand(std::move(operation), [membershipChanges](const auto&) {
        // Listeners are told after the answer has been applied, so they can read the new
        // membership directly.
        if (membershipChanges && EventController::Instance() != nullptr) {
            EventController::TriggerEvent(GameEvents::UserCommunityMembershipUpdated());
        }
    });
}

// The emblem travels in its text form; the other values are copied from the model as they stand.
CommunityData DataOf(const UserCommunity& community)
{
    return CommunityData{community.Id, community.Name, community.Description, community.Type, community.MinLevel,
        community.Emblem.GetServerData(), community.Lang, community.Protocol};
}

// The pointer leads into the answer and is valid only while the answer lives; a caller that keeps
// the record must copy it.
const ServerCommunity* GlobalCommunityOf(const std::shared_ptr<BaseApiResponse>& answer)
{
    return answer != nullptr && answer->Global != nullptr && answer->Global->Community ? &*answer->Global->Community
                                                                                        : nullptr;
}

} // namespace

UserCommunities::UserCommunities(UserData* user, bool isCurrent)
    : Chat(std::make_shared<UserChat>(user, isCurrent)), User(user)
{
}

UserCommunities::~UserCommunities() = default;

// The list is created on the first call and returned by reference, so changes to it are seen by
// every player model.
std::vector<std::shared_ptr<UserCommunity>>& UserCommunities::All()
{
    static std::vector<std::shared_ptr<UserCommunity>> all;
    return all;
}

// Searches by id and adds a new entry on a miss, so two calls with the same id give the same
// object. A new entry carries its id and zeroed trophies until a record updates it.
std::shared_ptr<UserCommunity> UserCommunities::GetCommunityById(const std::string& id)
{
    auto& all = All();
    const auto found = std::find_if(all.begin(), all.end(), [&id](const auto& community) { return community->Id == id; });
    if (found != all.end()) {
        return *found;
    }
    all.push_back(std::make_shared<UserCommunity>(id));
    return all.back();
}

void UserCommunities::Dispose()
{
    if (Chat != nullptr) {
        Chat->Dispose();
    }
    Updated.Clear();
}

bool UserCommunities::IsCurrentPlayer() const { return User != nullptr && User->IsCurrent(); }

// The id has three meanings: absent says nothing about membership, empty means the player is in no
// community, and any other value names the community. Invites are applied before that check, so a
// record with invites alone still updates the chat but does not raise Updated.
void UserCommunities::UpdateUserCommunity(const ServerUserCommunity* record)
{
    if (record == nullptr) {
        return;
    }
    if (record->Invites) {
        Chat->UpdateInvites(&*record->Invites);
    }
    if (!record->Id) {
        return;
    }
    if (record->Id->empty()) {
        // The channel name lives in the community, so the subscription has to be dropped before
        // the pointer is cleared.
        if (_community != nullptr && _community->Channel && IsCurrentPlayer()) {
            if (User->Sockets != nullptr) {
                User->Sockets->Unsubscribe(*_community->Channel);
            }
            Chat->OnExitCommunity();
        }
        _community = nullptr;
    } else {
        // A change of community passes through the empty id.
        if (_community == nullptr) {
            _community = GetCommunityById(*record->Id);
        }
        // Times missing from the record keep their earlier values.
        EnterTime = record->Time.value_or(EnterTime);
        RacingTime = record->RacingTime.value_or(RacingTime);
        if (IsCurrentPlayer() && record->Channel && User->Sockets != nullptr) {
            User->Sockets->Subscribe(*record->Channel);
        }
    }
    Updated.Invoke();
}

void UserCommunities::UpdateChat(const std::vector<ChatMessageNoticeServer>* notices)
{
    if (notices == nullptr) {
        return;
    }
    for (const ChatMessageNoticeServer& notice : *notices) {
        Chat->AddNotice(notice);
    }
}

// Applies the record to the player's own community when the ids match, and otherwise passes it to
// OnUpdatedDifferentCommunity. The chat parts below run in both cases. If the community's update
// throws, neither the chat nor Updated is reached.
void UserCommunities::Update(const ServerCommunity* record)
{
    if (record == nullptr) {
        return;
    }
    if (_community != nullptr && _community->Id == record->Id) {
        _community->Update(*record);
        // Checked after the community's update, so a channel that arrives in this very record is
        // subscribed at once.
        if (IsCurrentPlayer() && _community->Channel && User->Sockets != nullptr) {
            User->Sockets->Subscribe(*_community->Channel);
        }
        Chat->AddNotifications(record->Notifications ? &*record->Notifications : nullptr);
        Chat->AddNotifications(record->NewNotifications ? &*record->NewNotifications : nullptr);
        if (record->PinnedMessage) {
            Chat->UpdatePinnedMessage(&*record->PinnedMessage);
        }
    } else {
        OnUpdatedDifferentCommunity.Invoke(*record);
    }
    // Absent parts are passed as null. The pointers lead into the record and hold only for the
    // duration of the call.
    Chat->Update(record->Chat ? &*record->Chat : nullptr);
    Chat->UpdateLog(record->Log ? &*record->Log : nullptr);
    Chat->AddNewLog(record->NewLog ? &*record->NewLog : nullptr);
    Chat->UpdateRequests(record->Requests ? &*record->Requests : nullptr);
    Chat->OnNewMessage(record->NewMessage ? &*record->NewMessage : nullptr);
    if (record->NewNotice) {
        Chat->AddNotice(*record->NewNotice);
    }
    Chat->UpdateInvites(record->Invites ? &*record->Invites : nullptr);
    Updated.Invoke();
}

void UserCommunities::UpdateSearch(const SearchRecord* results)
{
    if (results == nullptr) {
        return;
    }
    // Each answer replaces the previous results; nothing is merged. Null results return earlier
    // and keep the old list.
    CommunityBySearch.clear();
    for (const auto& [id, record] : *results) {
        // The leading :: names the class, since the member list of the same name hides it here.
        auto result = std::make_shared<::CommunityBySearch>(::CommunityBySearch::FromJson(record));
        // The key of the map is the id that counts, and it overrides an "id" read from the record.
        result->Id = id;
        CommunityBySearch.push_back(std::move(result));
    }
    // Stable, so results with equal Index keep the server's order: A(2), B(1), C(1) becomes B, C,
    // A.
    std::stable_sort(CommunityBySearch.begin(), CommunityBySearch.end(),
        [](const auto& x, const auto& y) { return x->Index < y->Index; });
    Updated.Invoke();
}

// The moment itself counts as allowed: with RacingTime 100, 99 is refused and 100 passes. The
// default of 0 sets no wait.
bool UserCommunities::UserCanJoinToRacing() const { return GameTime::Now() >= RacingTime; }

// A role change raises no membership event, since the player stays in the same community.
engine::Promise<void> UserCommunities::SetParticipantRole(const CommunityParticipant& participant, CommunityParticipantRole role)
{
    return SendCommunityCommand(std::make_shared<CommunitySetParticipantRoleOperation>(participant.Uid(), role), false);
}

engine::Promise<void> UserCommunities::UpdateCommunity(const UserCommunity& community)
{
    return SendCommunityCommand(std::make_shared<CommunityUpdateOperation>(DataOf(community)), true);
}

engine::Promise<void> UserCommunities::EnterCommunity(const UserCommunity& community)
{
    return SendCommunityCommand(std::make_shared<CommunityEnterOperation>(community.Id), true);
}

engine::Promise<void> UserCommunities::ExitCommunity(const UserCommunity& community)
{
    return SendCommunityCommand(std::make_shared<CommunityExitOperation>(community.Id), true);
}

engine::Promise<void> UserCommunities::InitCommunity(const UserCommunity& community)
{
    // Without static data the first price is assumed.
    const bool secondPrice = Game::Static != nullptr && Game::Static->CommunitiesData != nullptr
        && Game::Static->CommunitiesData->IsSecondPrice();
    return SendCommunityCommand(std::make_shared<CommunityInitOperation>(DataOf(community), secondPrice), true);
}

engine::Promise<void> UserCommunities::GetCommunitiesList(const std::string& str)
{
    // A player without settings searches with an empty language.
    const std::string lang = User != nullptr && User->Settings != nullptr ? User->Settings->LangPref() : std::string();
    auto search = SendCommunityCommand(std::make_shared<CommunitiesListOperation>(str, lang), false);
    // The returned promise only signals the end of the search and also drives the indicator; it
    // carries no results.
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(search, COMMUNITY_LOADER_DELAY, true);
    }
    return search;
}

engine::Promise<std::shared_ptr<UserCommunity>> UserCommunities::GetCommunityInfo(const std::string& id)
{
    // A separate promise drives the indicator, because the command's own promise carries a
    // community and ShowByPromise is given a plain one. Copies share one state, so resolving a
    // copy ends the wait.
    engine::Promise<void> wait;
    if (::Loader* loader = Game::Loader()) {
        loader->ShowByPromise(wait, COMMUNITY_LOADER_DELAY, true);
    }
    return SendCommunityCommand(std::make_shared<CommunityInfoOperation>(id), [wait](const auto& answer) {
        // An answer without a community record gives a blank community, not null.
        auto community = std::make_shared<UserCommunity>();
        if (const ServerCommunity* record = answer != nullptr ? answer->Community() : nullptr) {
            community->Update(*record);
        }
        // The captured promise is const inside the lambda, so a local copy is what gets resolved.
        engine::Promise<void> shown = wait;
        shown.Resolve();
        return community;
    })
        .Catch([wait](const std::exception_ptr& error) -> std::shared_ptr<UserCommunity> {
            // The indicator swallows every touch: a refused command takes it down too.
            engine::Promise<void> shown = wait;
            // The success path may have resolved it already, and the check keeps it from being
            // settled twice.
            if (shown.IsPending()) {
                shown.Resolve();
            }
            // Passed on, so the caller still learns that the command failed.
            std::rethrow_exception(error);
        });
}

engine::Promise<bool> UserCommunities::RequestAnswer(int action, const std::string& uid)
{
    return SendCommunityCommand(std::make_shared<CommunityRequestAnswerOperation>(uid, action), [](const auto& answer) {
        const ServerCommunity* record = GlobalCommunityOf(answer);
        // Only a nonzero error code counts as a refusal. An answer without a community record, or
        // a record without a code, gives true.
        return record == nullptr || record->Error.value_or(0) == 0;
    });
}

engine::Promise<void> UserCommunities::Request(const std::string& id)
{
    return SendCommunityCommand(std::make_shared<CommunityRequestOperation>(id), false);
}

engine::Promise<std::shared_ptr<ServerCommunity>> UserCommunities::Invite(const std::string& uid)
{
    return SendCommunityCommand(std::make_shared<CommunityInviteOperation>(uid), [](const auto& answer) {
        const ServerCommunity* record = GlobalCommunityOf(answer);
        // Copied so that the caller's record outlives the answer it came from.
        return record != nullptr ? std::make_shared<ServerCommunity>(*record) : std::shared_ptr<ServerCommunity>();
    });
}

engine::Promise<void> UserCommunities::InviteAnswer(const std::string& ruid, int r)
{
    return SendCommunityCommand(std::make_shared<CommunityInviteAnswerOperation>(ruid, r), false);
}
