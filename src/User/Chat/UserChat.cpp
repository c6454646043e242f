/*
 * Merges server records into the chat's lists and counts what the player has not seen yet. Records
 * become shared message objects, are appended or merged, and where an event exists it is raised
 * after the list has changed. The counters compare entry times with view times kept in the user's
 * settings, which the save methods overwrite. Message history is filtered by the community enter
 * time, so that time has to be set before the history is passed in.
 */
#include "User/Chat/UserChat.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Chat/ChatSendMessageOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageInviteServer.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageLogServer.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageNoticeServer.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageNotificationServer.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageServer.h"
#include "User/Chat/CommunityInvite.h"
#include "User/Chat/CommunityItemRequest.h"
#include "User/Chat/CommunityNotice.h"
#include "User/Chat/CommunityNotification.h"
#include "User/Chat/CommunityRacingLog.h"
#include "User/Chat/CommunityRequest.h"
#include "User/Chat/SystemMessage.h"
#include "User/Chat/UserCommonMessage.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Application.h"
#include "engine/core/FrameStreams.h"

#include <algorithm>

namespace {

// A borrowed pointer, null without a current user; the callers check it before use.
UserCommunities* PlayersCommunities() { return Game::User != nullptr ? Game::User->Communities.get() : nullptr; }

template <class T>
int CountLaterThan(const std::vector<std::shared_ptr<T>>& list, std::int64_t viewTime)
{
    // The comparison is strict: with a view time of 500 an entry at 500 counts as seen and one at
    // 501 as new.
    return static_cast<int>(std::count_if(
        list.begin(), list.end(), [viewTime](const auto& entry) { return entry != nullptr && entry->Time() > viewTime; }));
}

} // namespace

UserChat::UserChat(UserData* user, bool startTimer) : User(user)
{
    // The callback captures this, so the subscription must end before the chat does; the
    // destructor sees to that through Dispose. Without a running application no timer is started.
    if (startTimer && engine::Application::Current() != nullptr) {
        _timer.Subscription = engine::FrameStreams::Interval(1.0f, [this] { OnTimerTick(); });
    }
}

UserChat::~UserChat() { Dispose(); }

void UserChat::Dispose() { _timer.Subscription.Dispose(); }

std::shared_ptr<UserMessage> UserChat::CreateMessage(const ChatMessageServer& record)
{
    // An empty sender id is what marks a message of the community itself.
    if (record.SenderId.empty()) {
        return std::make_shared<SystemMessage>(&record);
    }
    return std::make_shared<UserCommonMessage>(&record);
}

void UserChat::Update(const std::vector<ChatMessageServer>* records)
{
    // Takes history from the player's entry on: with enterTime 1000 a record at 999 is dropped and
    // one at 1000 kept. An enterTime of 0 drops the whole batch. Records are appended without a
    // check for duplicates and without an event, so passing the same batch twice doubles it.
    const std::int64_t enterTime = EnterTime();
    if (records == nullptr || records->empty() || enterTime == 0) {
        return;
    }
    for (const ChatMessageServer& record : *records) {
        if (record.Time >= enterTime) {
            AllMessages.push_back(CreateMessage(record));
        }
    }
}

void UserChat::OnNewMessage(const ChatMessageServer* record)
{
    if (record == nullptr) {
        return;
    }
    // Unlike Update, a live message is not compared with the enter time. It is stored before the
    // event, so a listener already finds it in AllMessages.
    auto message = CreateMessage(*record);
    AllMessages.push_back(message);
    OnNewMessageReceived.Invoke(message);
}

void UserChat::AddNotice(const ChatMessageNoticeServer& record) { AllNotice.push_back(std::make_shared<CommunityNotice>(record)); }

void UserChat::AddNotifications(const std::vector<ChatMessageNotificationServer>* records)
{
    if (records == nullptr) {
        return;
    }
    for (const ChatMessageNotificationServer& record : *records) {
        auto notification = std::make_shared<CommunityNotification>(record);
        AllNotification.push_back(notification);
        OnNewNotificationReceived.Invoke(notification);
    }
}

void UserChat::UpdateLog(const std::vector<ChatMessageLogServer>* records)
{
    if (records == nullptr) {
        return;
    }
    // The batch is converted first and appended in one go, so the journal is sorted and counted
    // once and not per record.
    std::vector<std::shared_ptr<CommunityRacingLog>> entries;
    entries.reserve(records->size());
    for (const ChatMessageLogServer& record : *records) {
        entries.push_back(std::make_shared<CommunityRacingLog>(record));
    }
    AppendLog(std::move(entries));
}

void UserChat::AddNewLog(const ChatMessageLogServer* record)
{
    if (record != nullptr) {
        AppendLog({std::make_shared<CommunityRacingLog>(*record)});
    }
}

void UserChat::AppendLog(std::vector<std::shared_ptr<CommunityRacingLog>> entries)
{
    // A new list, so that a holder of the old one reads the journal again.
    std::vector<std::shared_ptr<CommunityRacingLog>> log = Log;
    // New entries go in behind the held ones and the sort is stable, so at equal times the older
    // arrivals stay in front.
    log.insert(log.end(), entries.begin(), entries.end());
    std::stable_sort(log.begin(), log.end(), [](const auto& x, const auto& y) { return x->Time() < y->Time(); });
    Log = std::move(log);
    // Must follow the assignment, because the count is taken from Log.
    UpdateAllRacingLogCount();
}

void UserChat::UpdateAllRacingLogCount()
{
    // Counted from scratch into a local map, so no uid of an earlier journal lingers: entries of
    // a, b and a give a 2 and b 1.
    std::map<std::string, std::int32_t> counts;
    for (const auto& entry : Log) {
        ++counts[entry->Uid];
    }
    AllRacingLogCount = std::move(counts);
}

void UserChat::UpdateInvites(const std::vector<ChatMessageInviteServer>* records)
{
    if (records == nullptr) {
        return;
    }
    for (const ChatMessageInviteServer& record : *records) {
        // A time of 0 withdraws the invitation. Any other time updates the one held for that
        // community in place, without an event, or adds a new one and announces it.
        if (record.Time == 0) {
            RemoveInvite(record.CommunityId);
        } else if (const auto held = GetInviteByCommunityId(record.CommunityId)) {
            held->Update(record);
        } else {
            auto invite = std::make_shared<CommunityInvite>(record);
            AllInvites.push_back(invite);
            OnNewCommunityInvite.Invoke(invite);
        }
    }
}

void UserChat::UpdatePinnedMessage(const ChatMessageServer* record)
{
    std::shared_ptr<UserMessage> pinned;
    // Here the type decides and not the sender, unlike in CreateMessage: a non-zero type makes a
    // system message even when a sender is given. Type 0 with a sender is a player's message, and
    // type 0 without one, or a null record, leaves nothing pinned.
    if (record != nullptr && record->Type != 0) {
        pinned = std::make_shared<SystemMessage>(record);
    } else if (record != nullptr && !record->SenderId.empty()) {
        pinned = std::make_shared<UserCommonMessage>(record);
    }
    PinnedMessage = pinned;
    // Raised for an unpinned message too, so listeners must accept a null pointer.
    OnNewPinnedMessage.Invoke(PinnedMessage);
}

void UserChat::SetNewRequest(const std::string& uid, std::int32_t time)
{
    // Only the first held request is compared, as the server lists the newest first.
    if (!Requests.empty() && Requests.front()->Uid == uid) {
        Requests.front()->SetTime(time);
        return;
    }
    auto request = std::make_shared<CommunityRequest>(uid, time);
    Requests.push_back(request);
    OnNewCommunityRequest.Invoke(request);
}

// Drops what belonged to the community just left. Invitations and notices stay held, and no event
// is raised.
void UserChat::OnExitCommunity()
{
    PinnedMessage = nullptr;
    ItemRequests.clear();
    Log.clear();
    AllNotification.clear();
    AllMessages.clear();
}

void UserChat::OnSoftGameReload() { OnExitCommunity(); }

void UserChat::SendMessage(const std::string& text)
{
    UserCommunities* communities = PlayersCommunities();
    const auto community = communities != nullptr ? communities->Community() : nullptr;
    QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
    if (community == nullptr || queries == nullptr) {
        return;
    }
    // A failed send is swallowed by the empty handler, and the caller learns nothing of it.
    // Nothing is added to AllMessages here.
    queries->MultiRequest(std::make_shared<ChatSendMessageOperation>(community->Id, text))
        .Catch([](const std::exception_ptr&) {});
}

std::shared_ptr<CommunityInvite> UserChat::GetInviteByCommunityId(const std::string& id) const
{
    const auto found = std::find_if(
        AllInvites.begin(), AllInvites.end(), [&id](const auto& invite) { return invite->CommunityId == id; });
    return found != AllInvites.end() ? *found : nullptr;
}

void UserChat::RemoveInvite(const std::string& id)
{
    // The local pointer keeps the invitation alive while its list entry is erased. An unknown id
    // changes nothing.
    if (const auto held = GetInviteByCommunityId(id)) {
        std::erase(AllInvites, held);
    }
}

std::shared_ptr<CommunityNotice> UserChat::GetNoticeByCommunityId(const std::string& id) const
{
    // A notice may lack a community; such a notice is passed over and can't be found by id.
    const auto found = std::find_if(AllNotice.begin(), AllNotice.end(),
        [&id](const auto& notice) { return notice->Community && notice->Community->Id == id; });
    return found != AllNotice.end() ? *found : nullptr;
}

void UserChat::RemoveRequest(const std::string& uid)
{
    const auto found
        = std::find_if(Requests.begin(), Requests.end(), [&uid](const auto& request) { return request->Uid == uid; });
    // Removes the first match only. The check is needed because erasing the end iterator is
    // undefined.
    if (found != Requests.end()) {
        Requests.erase(found);
    }
}

std::int32_t UserChat::GetRacingLogDeletedCountUid(const std::string& uid) const
{
    // Gives the number of journal entries counted for this uid at the last recount. Reading
    // through find avoids adding an empty entry, which operator[] would do.
    const auto found = AllRacingLogCount.find(uid);
    return found != AllRacingLogCount.end() ? found->second : 0;
}

bool UserChat::InCommunity() const
{
    const UserCommunities* communities = PlayersCommunities();
    return communities != nullptr && communities->Community() != nullptr;
}

int UserChat::GetNewMessagesCount() const
{
    const std::int64_t viewTime = GetChatMessagesViewTime();
    const std::string me = CurrentUid();
    // The player's own messages are not news, whatever their time.
    return static_cast<int>(std::count_if(AllMessages.begin(), AllMessages.end(), [&](const auto& message) {
        return message != nullptr && message->SenderId() != me && message->Time() > viewTime;
    }));
}

int UserChat::GetNewInvitesCount() const
{
    // Invitations, join requests, notices and the player's help notifications share the notices
    // view time, so one SaveChatNoticesViewTime resets all four counters.
    return CountLaterThan(AllInvites, ViewTime([](const UserData& user) { return user.Settings->ChatNoticesViewTime(); }));
}

int UserChat::GetNewRequestsCount() const
{
    return CountLaterThan(Requests, ViewTime([](const UserData& user) { return user.Settings->ChatNoticesViewTime(); }));
}

int UserChat::GetNewNoticesCount() const
{
    return CountLaterThan(AllNotice, ViewTime([](const UserData& user) { return user.Settings->ChatNoticesViewTime(); }));
}

int UserChat::GetNewNotificationsCount(bool forCurrentUserOnly) const
{
    const std::string me = CurrentUid();
    // In this mode only help tasks that list the player among their Friends count, and they are
    // measured against the notices view time. The chat notification setting is not consulted.
    if (forCurrentUserOnly) {
        const std::int64_t viewTime = ViewTime([](const UserData& user) { return user.Settings->ChatNoticesViewTime(); });
        return static_cast<int>(std::count_if(AllNotification.begin(), AllNotification.end(), [&](const auto& entry) {
            return CommunityNotification::IsHelpTask(entry->type) && entry->Time() > viewTime
                && std::find(entry->Friends.begin(), entry->Friends.end(), me) != entry->Friends.end();
        }));
    }
    // The setting is read through ViewTime as 1 or 0, so absent user settings give 0 and count as
    // switched off.
    if (ViewTime([](const UserData& user) { return user.Settings->IsChatNotificationOn() ? 1 : 0; }) < 1) {
        return 0;
    }
    const std::int64_t viewTime = ViewTime([](const UserData& user) { return user.Settings->ChatNotificationsViewTime(); });
    // Notifications in which the player is either of the two named members are left out.
    return static_cast<int>(std::count_if(AllNotification.begin(), AllNotification.end(), [&](const auto& entry) {
        return entry->uid1 != me && entry->uid2 != me && entry->Time() > viewTime;
    }));
}

void UserChat::SaveChatViewTime()
{
    SaveViewTime([](UserData& user, int time) { user.Settings->SetChatViewTime(time); },
        static_cast<std::int32_t>(GameTime::Now()));
}

void UserChat::SaveChatMessagesViewTime(std::int32_t time)
{
    // The time is the caller's, not the present moment, so messages later than the given one stay
    // new.
    SaveViewTime([](UserData& user, int value) { user.Settings->SetChatMessagesViewTime(value); }, time);
}

void UserChat::SaveChatNoticesViewTime()
{
    SaveViewTime([](UserData& user, int time) { user.Settings->SetChatNoticesViewTime(time); },
        static_cast<std::int32_t>(GameTime::Now()));
}

void UserChat::SaveChatNotificationsViewTime()
{
    SaveViewTime([](UserData& user, int time) { user.Settings->SetChatNotificationsViewTime(time); },
        static_cast<std::int32_t>(GameTime::Now()));
}

void UserChat::SaveChatItemRequestsViewTime()
{
    SaveViewTime([](UserData& user, int time) { user.Settings->SetChatItemRequestsViewTime(time); },
        static_cast<std::int32_t>(GameTime::Now()));
    // Looking at the requests also acknowledges the contributions noted by UpdateRequests.
    SomeonePutToMyItemRequest = false;
}

std::int32_t UserChat::GetChatMessagesViewTime() const
{
    return ViewTime([](const UserData& user) { return user.Settings->ChatMessagesViewTime(); });
}

// Tells whether next repeats prev: the same help task, members and item, and not earlier in time.
// A null pointer or another kind of message fails the cast and gives false, so any two messages
// may be passed, but their order matters.
bool UserChat::IsNextSimilarCommunityNotifications(const UserMessage* prev, const UserMessage* next)
{
    const auto* x = dynamic_cast<const CommunityNotification*>(prev);
    const auto* y = dynamic_cast<const CommunityNotification*>(next);
    return x != nullptr && y != nullptr && x->Time() <= y->Time() && CommunityNotification::IsHelpTask(x->type)
        && x->type == y->type && x->uid1 == y->uid1 && x->uid2 == y->uid2 && x->ItemId == y->ItemId;
}

std::int64_t UserChat::MessageTimeComparer(const UserMessage& x, const UserMessage& y)
{
    // One side is widened before the subtraction, which could overflow in 32 bits: 2000000000
    // minus -2000000000 is 4000000000. A negative result means x is the earlier one.
    return static_cast<std::int64_t>(x.Time()) - y.Time();
}

std::int64_t UserChat::EnterTime() const
{
    const UserCommunities* communities = PlayersCommunities();
    // Callers read 0 as no known entry and then take in no history and no other member's requests.
    return communities != nullptr ? communities->EnterTime : 0;
}

int UserChat::ViewTime(int (*read)(const UserData&)) const
{
    // Without a user or settings the view time is 0, so entries with a positive time count as new.
    // The check here is what lets the callbacks dereference Settings directly.
    return User != nullptr && User->Settings != nullptr ? read(*User) : 0;
}

void UserChat::SaveViewTime(void (*write)(UserData&, int), std::int32_t time)
{
    // Without settings the time is silently not saved.
    if (User != nullptr && User->Settings != nullptr) {
        write(*User, time);
    }
}

// Reads the game's current user, while view times come from this chat's own User; the two need not
// be the same object.
std::string UserChat::CurrentUid() const { return Game::User != nullptr ? Game::User->Uid() : std::string(); }
