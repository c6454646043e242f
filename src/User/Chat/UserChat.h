/*
 * One object gathers the chat state and the events that tell a listener to read it again. Two
 * things drive it: records passed in from outside, and an optional one-second timer that watches
 * the player's own free item request. The lists hold shared pointers, so an entry handed out
 * outlives the clearing of its list. The commands for item requests return promises, where false
 * means that nothing was done and a rejection that sending failed.
 */
#pragma once
// The player's community chat: messages and the pinned one, the racing journal,
// notifications, notices, invitations, join requests and item requests, with
// the counters of what is new since the player last looked.

#include "engine/core/Disposable.h"
#include "engine/core/Event.h"
#include "engine/core/Promise.h"

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

// Declarations are enough here, as the header only names these types in pointers, references and
// signatures. Code that touches their members must include their own headers.
class CommunityInvite;
class CommunityItemRequest;
class CommunityNotice;
class CommunityNotification;
class CommunityRacingLog;
class CommunityRequest;
class CommunityWish;
class Item;
class UserData;
class UserMessage;
struct ChatMessageInviteServer;
struct ChatMessageLogServer;
struct ChatMessageNoticeServer;
struct ChatMessageNotificationServer;
struct ChatMessageRequestServer;
struct ChatMessageServer;

namespace engine::json {
// Declared without its definition, which suffices for RequestsRecord while it is used through a
// pointer. Whoever walks the records includes the full header.
template <class Key, class T>
class OrderedMap;
}

class UserChat {
public:
    using RequestsRecord
        = engine::json::OrderedMap<std::string, engine::json::OrderedMap<std::string, ChatMessageRequestServer>>;

    // `startTimer` for the current player's chat: it watches the free item request.
    explicit UserChat(UserData* user = nullptr, bool startTimer = false);
    // Virtual, so a derived chat can be deleted through a UserChat pointer.
    virtual ~UserChat();

    // Stops the timer only; the lists stay readable. The destructor calls it again and TimerHandle
    // disposes once more, so the subscription has to bear repeated disposal.
    void Dispose();

    // In order of arrival; nothing sorts it by time.
    std::vector<std::shared_ptr<UserMessage>> AllMessages;
    // Null when nothing is pinned.
    std::shared_ptr<UserMessage> PinnedMessage;
    // Ordered by time, oldest first, and replaced as a whole when entries are added.
    std::vector<std::shared_ptr<CommunityRacingLog>> Log;
    // Journal entries per uid, rebuilt from Log after each addition.
    std::map<std::string, std::int32_t> AllRacingLogCount;
    std::vector<std::shared_ptr<CommunityNotification>> AllNotification;
    std::vector<std::shared_ptr<CommunityNotice>> AllNotice;
    // UpdateInvites keeps one entry per community id.
    std::vector<std::shared_ptr<CommunityInvite>> AllInvites;
    std::vector<std::shared_ptr<CommunityRequest>> Requests;
    // Ordered by StartTime after each UpdateRequests. A request is identified by uid and token
    // together, and token 0 is the free one.
    std::vector<std::shared_ptr<CommunityItemRequest>> ItemRequests;
    // Raised when the collected count of the player's active request grows; lowered by
    // SaveChatItemRequestsViewTime.
    bool SomeonePutToMyItemRequest = false;
    // True once the timer has announced that the player's request can be collected, which holds
    // back further announcements until it is taken.
    bool myCompleteTimerDispatched = false;
    // Source of the view times; may be null, and then they read as 0. It is not deleted here, so
    // it must outlive its use by the chat.
    UserData* User = nullptr;

    engine::Event<const std::shared_ptr<UserMessage>&> OnNewMessageReceived;
    engine::Event<const std::shared_ptr<UserMessage>&> OnNewPinnedMessage;
    engine::Event<const std::shared_ptr<CommunityNotification>&> OnNewNotificationReceived;
    engine::Event<const std::shared_ptr<CommunityInvite>&> OnNewCommunityInvite;
    engine::Event<const std::shared_ptr<CommunityRequest>&> OnNewCommunityRequest;
    // Raised after each UpdateRequests with a record map, even an empty one, and by the timer when
    // the player's request becomes collectable.
    engine::Event<> OnCommunityItemRequestsUpdated;
    // Follows OnCommunityItemRequestsUpdated within the same update, so the list is already
    // sorted.
    engine::Event<> OnNewCommunityItemRequest;

    // --- Records handed on by the communities model

    void Update(const std::vector<ChatMessageServer>* records);
    void OnNewMessage(const ChatMessageServer* record);
    void AddNotice(const ChatMessageNoticeServer& record);
    void AddNotifications(const std::vector<ChatMessageNotificationServer>* records);
    void UpdateLog(const std::vector<ChatMessageLogServer>* records);
    void AddNewLog(const ChatMessageLogServer* record);
    void UpdateInvites(const std::vector<ChatMessageInviteServer>* records);
    void UpdatePinnedMessage(const ChatMessageServer* record);
    void UpdateRequests(const RequestsRecord* records);
    void SetNewRequest(const std::string& uid, std::int32_t time);
    void OnExitCommunity();
    virtual void OnSoftGameReload();

    // Static, as the choice of class depends on the record alone.
    static std::shared_ptr<UserMessage> CreateMessage(const ChatMessageServer& record);

    // Queues "cmmntchat" into the next batch; the message shows when it comes back.
    void SendMessage(const std::string& text);

    virtual std::shared_ptr<CommunityInvite> GetInviteByCommunityId(const std::string& id) const;
    void RemoveInvite(const std::string& id);
    std::shared_ptr<CommunityNotice> GetNoticeByCommunityId(const std::string& id) const;
    void RemoveRequest(const std::string& uid);
    std::int32_t GetRacingLogDeletedCountUid(const std::string& uid) const;

    // --- Counters of what is new

    // The player belongs to a community.
    virtual bool InCommunity() const;
    virtual int GetNewMessagesCount() const;
    virtual int GetNewInvitesCount() const;
    virtual int GetNewRequestsCount() const;
    virtual int GetNewNoticesCount() const;
    virtual int GetNewNotificationsCount(bool forCurrentUserOnly) const;

    void SaveChatViewTime();
    void SaveChatMessagesViewTime(std::int32_t time);
    void SaveChatNoticesViewTime();
    void SaveChatNotificationsViewTime();
    void SaveChatItemRequestsViewTime();
    std::int32_t GetChatMessagesViewTime() const;

    static bool IsNextSimilarCommunityNotifications(const UserMessage* prev, const UserMessage* next);
    static std::int64_t MessageTimeComparer(const UserMessage& x, const UserMessage& y);

    // --- Item requests

    std::shared_ptr<CommunityItemRequest> GetItemRequestByUid(const std::string& uid, std::int32_t tokenRequestId) const;
    std::shared_ptr<CommunityItemRequest> GetMyFreeItemRequest() const;
    std::int64_t GetTimeLeftToSendItemRequest() const;
    virtual bool CanTakeMyRequest() const;
    std::vector<std::shared_ptr<CommunityItemRequest>> GetAllItemRequests(bool activeOnly) const;
    virtual int GetNewItemRequestsCount() const;
    // Static, because wishes are gathered from the current community's members on each call and
    // not stored in the chat.
    static std::vector<CommunityWish> GetAllFriendsWishes(bool activeOnly, bool withPlayerWishes);
    virtual int GetNewWishesCount(bool activeOnly, bool withPlayerWishes) const;
    engine::Promise<bool> SendItemRequest(const std::shared_ptr<Item>& item, int count, bool byTicket);
    engine::Promise<bool> GetItemRequest(const std::shared_ptr<CommunityItemRequest>& request);
    engine::Promise<bool> GiveRequestItem(const std::shared_ptr<CommunityItemRequest>& request);
    // One tick of the one-second timer.
    void OnTimerTick();

private:
    void AppendLog(std::vector<std::shared_ptr<CommunityRacingLog>> entries);
    void UpdateAllRacingLogCount();
    std::int64_t EnterTime() const;
    // Takes a plain function pointer, so a lambda passed here can't capture anything; it gets its
    // data from the user argument.
    int ViewTime(int (*read)(const UserData&)) const;
    void SaveViewTime(void (*write)(UserData&, int), std::int32_t time);
    std::string CurrentUid() const;

    // A copy of a chat does not take over the original's timer.
    struct TimerHandle {
        // Has to be spelled out, since declaring a copy constructor suppresses the implicit
        // default one.
        TimerHandle() = default;
        // Leaves the new handle empty. The running callback holds the original chat's address, so
        // a shared subscription would tick for the original and could be stopped by the copy.
        TimerHandle(const TimerHandle&) {}
        // The target keeps the timer it already has; only the source's is ignored.
        TimerHandle& operator=(const TimerHandle&) { return *this; }
        ~TimerHandle() { Subscription.Dispose(); }
        engine::Disposable Subscription;
    };
    TimerHandle _timer;
};
