#pragma once
// The chat's own-notices tab: join requests for those who may answer them,
// invitations, the community's notices about the player and the help other
// members gave the player, like help merged into one card with its count. It
// adds what is new on each showing, refreshes its times every 30 seconds and
// reopens where it was left. Starting to drag its list sounds the page turn.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/ui/EventHandlers.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class Text;
} // namespace engine
class ChatBaseMessageView;
class ChatScreen;
class ChatUserGotoBubble;
class CommunityNotification;
class NotificationViewFactory;
class UserChat;
class UserCommonMessage;

class ChatMyNoticeContent : public engine::Component {
public:
    // Sits on the list's scroll view, which the drag reaches.
    class DragSound : public engine::Component, public engine::IBeginDragHandler {
    public:
        void OnBeginDrag(engine::PointerEventData& eventData) override;
    };

    static constexpr float UPDATE_INTERVAL = 30.0f;
    static constexpr float SCROLL_TO_BOTTOM_DELAY = 0.1f;

    engine::Handle<ChatScreen> window;
    engine::Handle<engine::Text> titleText;
    engine::Handle<engine::ScrollRect> scroll;

    // Shared by every tab for the whole run.
    static inline bool isFirstDraw = true;
    static inline float lastVerticalPosFromTop = 0;

    bool Inited() const { return _inited; }
    void Init(std::shared_ptr<UserChat> chat, NotificationViewFactory* notificationViewFactory, ChatUserGotoBubble* gotoBubble);
    void Refresh();
    void Clear();
    void QueueMessageLast(const std::shared_ptr<UserCommonMessage>& msg, std::int64_t enterTime);
    void AddMessageView(const std::shared_ptr<UserCommonMessage>& msg, std::int64_t enterTime);
    void OnNewNotificationReceived(const std::shared_ptr<CommunityNotification>& notification);
    void ScrollToBottom();
    void ScrollToPreviousPosition();
    void StartUpdateTimer();
    void StopUpdateTimer();

    const std::vector<engine::Handle<ChatBaseMessageView>>& Items() const { return _items; }

protected:
    void OnDisable() override;
    void OnDestroy() override;

private:
    void UpdateTitle();
    void OnTimer();
    void KeepScrollPosition();
    static std::int64_t EnterTime();

    std::vector<engine::Handle<ChatBaseMessageView>> _items;
    std::shared_ptr<UserChat> _chat;
    engine::Handle<engine::GameObject> _content;
    engine::Handle<NotificationViewFactory> _notificationViewFactory;
    engine::Handle<ChatUserGotoBubble> _gotoBubble;
    engine::Disposable _updateTimer;
    engine::Disposable _newNotification;
    bool _inited = false;
};
