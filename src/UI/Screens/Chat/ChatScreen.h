#pragma once
// The community chat: five tabs (messages, the player's own notices, the race
// journal, item requests, the community's notifications), each but the
// journal with an alarm mark lit while it holds something new, and a header
// with the community's name and emblem. Without a community the tabs show a
// title and a text instead. The screen stays over the map with the HUD and
// closes on a tap that starts and ends outside the interface.

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "UI/WindowsSystem/Components/AbstractWindow.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class GameObject;
class Text;
} // namespace engine
class BasicButton;
class ChatJournalContent;
class ChatMessagesContent;
class ChatMyNoticeContent;
class ChatRequestsContent;
class ChatNotificationsContent;
class ChatUserGotoBubble;
class CommunityEmblemView;
class CommunityNotification;
class MessageViewFactory;
class NewMessageView;
class NotificationViewFactory;
class RequestViewFactory;
class TabPanel;
class UserChat;
class UserCommonMessage;
class UserCommunity;
class WindowsController;

class ChatScreen : public AbstractWindow {
public:
    static constexpr int BM_MESSAGES = 0;
    static constexpr int BM_MY_NOTICES = 1;
    static constexpr int BM_JOURNAL = 2;
    static constexpr int BM_ITEM_REQUESTS = 3;
    static constexpr int BM_NOTIFICATIONS = 4;

    // The tab the screen opens on: the messages until the first close, then the one shown at the last close.
    static inline int START_BOOKMARK = BM_MESSAGES;

    engine::Handle<TabPanel> inactiveTabPanel;
    engine::Handle<ChatMessagesContent> chatMessagesContent;
    engine::Handle<ChatMyNoticeContent> chatMyNoticesContent;
    engine::Handle<ChatJournalContent> chatJournalContent;
    engine::Handle<ChatRequestsContent> chatRequestsContent;
    engine::Handle<ChatNotificationsContent> chatNotificationsContent;
    engine::Handle<engine::GameObject> messagesAlarm;
    engine::Handle<engine::GameObject> noticesAlarm;
    engine::Handle<engine::GameObject> itemRequestsAlarm;
    engine::Handle<engine::GameObject> notificationsAlarm;
    engine::Handle<engine::Text> loneTitle;
    engine::Handle<engine::Text> loneDescription;
    engine::Handle<engine::GameObject> communityContent;
    engine::Handle<engine::Text> communityName;
    engine::Handle<CommunityEmblemView> emblemView;
    engine::Handle<BasicButton> emblemButton;
    engine::Handle<ChatUserGotoBubble> gotoBubble;
    engine::Handle<NewMessageView> newMessageView;

    // The player's community when the screen opened; null without one.
    std::shared_ptr<UserCommunity> Community;

    // Opens over the other windows (the top one minimised); null when refused.
    static ChatScreen* Of();
    static ChatScreen* Of(WindowsController& windows);

    std::string ClassName() const override { return "ChatScreen"; }
    bool HideHudAll() const override { return false; }

    void Init();
    bool IsInCommunity() const { return Community != nullptr; }
    int CurrentBookmark() const { return _currentBookmark; }
    void ChangeBookmark(int bookmark);
    void OnBookmarkClick(int bookmark);
    void HideAllContents();
    void ShowChat();
    void ShowMyNotices();
    void ShowJournal();
    void ShowRequests();
    void ShowNotifications();
    void CheckMessagesAlarm();
    void CheckNoticesAlarm();
    void CheckItemRequestsAlarm();
    void CheckNotificationsAlarm();
    // The chat's notifications, oldest first, equal times in their stored order.
    std::vector<std::shared_ptr<CommunityNotification>> GetAllNotifications() const;
    // The own-notices tab's list, oldest first: join requests for those who may
    // answer them, invitations with their community's notice, the notices, and
    // the help other members gave the player.
    std::vector<std::shared_ptr<UserCommonMessage>> GetAllNotices() const;
    void Close() override;
    void OnEmblemClick();
    void OnCommunityUpdate();
    void OnUsersWishesUpdated();

protected:
    void OnAwake() override;
    void OnShowPlaySound() override;
    void OnHidePlaySound() override;
    void Update() override;
    void OnDestroy() override;

private:
    static std::shared_ptr<UserChat> Chat();
    static std::shared_ptr<UserCommunity> PlayersCommunity();
    void ShowTab(int bookmark);
    void SubscribeAlarms();
    void UnsubscribeAlarms();
    void OnWishesUpdated(const GameEvents::UsersWishesUpdated&) { OnUsersWishesUpdated(); }
    EventController::EventDelegate<GameEvents::UsersWishesUpdated> WishesListener();

    engine::Handle<MessageViewFactory> _messageViewFactory;
    engine::Handle<NotificationViewFactory> _notificationViewFactory;
    engine::Handle<RequestViewFactory> _requestViewFactory;
    std::vector<engine::Handle<engine::GameObject>> _contents;
    int _currentBookmark = BM_MY_NOTICES;
    bool _clickedInRightZone = false;
    bool _listensToWishes = false;
    engine::CompositeDisposable _alarms;
    engine::CompositeDisposable _clicks;
    engine::Disposable _communityUpdated;
};
