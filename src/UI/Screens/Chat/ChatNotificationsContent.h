#pragma once
// The chat's notifications tab: the community's notifications since the
// player joined, like help merged into one view with its count, refreshed
// every two seconds, behind the player's own on-off lever. It reopens where
// it was left, even after the tab was destroyed.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class Text;
} // namespace engine
class BasicButton;
class ChatBaseMessageView;
class ChatUserGotoBubble;
class CommunityNotification;
class NotificationViewFactory;
class UserChat;

class ChatNotificationsContent : public engine::Component {
public:
    static constexpr float UPDATE_INTERVAL = 2.0f;
    static constexpr float SCROLL_TO_BOTTOM_DELAY = 0.2f;

    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::Text> notificationLabel;
    engine::Handle<engine::Text> disabledLabel;
    engine::Handle<engine::Text> isEmptyLabel;
    engine::Handle<BasicButton> lever;
    engine::Handle<engine::GameObject> leverOn;
    engine::Handle<engine::GameObject> leverOff;

    // Shared by every tab for the whole run.
    static inline bool isFirstDraw = true;
    static inline float lastVerticalPosFromTop = 0;

    void Init(std::shared_ptr<UserChat> chat, NotificationViewFactory* viewFactory, ChatUserGotoBubble* gotoBubble);
    void Refresh();
    void Clear();
    void OnLeverClick();

    const std::vector<engine::Handle<ChatBaseMessageView>>& Items() const { return _items; }
    bool IsNotificationsOn() const { return _isNotificationsOn; }

protected:
    void OnDestroy() override;

private:
    void UpdateLeverView();
    void SetupEvents();
    void QueueMessageLast(const std::shared_ptr<CommunityNotification>& notification, std::int64_t enterTime);
    void OnNewNotificationReceived(const std::shared_ptr<CommunityNotification>& notification);
    void CheckThereIsNotItems();
    void ScrollToBottom();
    void RestoreScrollPosition();
    void OnTimer();
    std::int64_t EnterTime() const;

    std::shared_ptr<UserChat> _chat;
    engine::Handle<engine::GameObject> _content;
    engine::Handle<ChatUserGotoBubble> _gotoBubble;
    engine::Handle<NotificationViewFactory> _viewFactory;
    bool _initialized = false;
    bool _isNotificationsOn = false;
    engine::Disposable _updateTimer;
    engine::Disposable _newNotification;
    engine::Disposable _leverClick;
    std::vector<engine::Handle<ChatBaseMessageView>> _items;
};
