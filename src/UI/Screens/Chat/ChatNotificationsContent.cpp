/*
 * Shows the community's notifications in a list that the player can switch off with a lever. The
 * flag _isNotificationsOn drives it all: the labels, the lever's two pictures, the scroll's
 * visibility, and whether the timer and the chat subscription exist. Init reads the flag from the
 * user's settings, and OnLeverClick flips it, stores it and brings the rest in line. Stored and
 * newly pushed notifications both go through QueueMessageLast, which skips, merges or appends
 * them. The scroll position is static and saved on destruction, so the next tab can pick it up.
 */
#include "UI/Screens/Chat/ChatNotificationsContent.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"
#include "UI/Screens/Chat/ChatCardList.h"
#include "UI/Screens/Chat/MessageComponentCount.h"
#include "UI/Screens/Chat/NotificationViewFactory.h"
#include "User/Chat/CommunityNotification.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/UserCommunities.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

void ChatNotificationsContent::Init(
    std::shared_ptr<UserChat> chat, NotificationViewFactory* viewFactory, ChatUserGotoBubble* gotoBubble)
{
    // Later calls are ignored whole, so the chat and factory of the first call stay in use.
    if (_initialized) {
        return;
    }
    _initialized = true;
    _chat = std::move(chat);
    _viewFactory = viewFactory;
    _gotoBubble = gotoBubble;
    if (engine::RectTransform* content = scroll ? scroll->Content() : nullptr) {
        _content = &content->GetGameObject();
    }
    // Without a user or settings the tab starts switched off.
    _isNotificationsOn = Game::User != nullptr && Game::User->Settings != nullptr && Game::User->Settings->IsChatNotificationOn();
    if (engine::Text* label = disabledLabel.Get()) {
        label->SetText(Utils::Localize("chat_notifications_disabled"));
    }
    if (engine::Text* label = notificationLabel.Get()) {
        label->SetText(Utils::Localize("chat_notifications_title"));
    }
    if (engine::Text* label = isEmptyLabel.Get()) {
        label->SetText(Utils::Localize("chat_notifications_empty"));
    }
    if (BasicButton* switchButton = lever.Get()) {
        _leverClick = switchButton->onClick().Subscribe([this](engine::Unit) { OnLeverClick(); });
    }
    UpdateLeverView();
    // Switched off, the list is never filled: the empty label must not wait for a fill.
    CheckThereIsNotItems();
    SetupEvents();
    Refresh();
}

void ChatNotificationsContent::UpdateLeverView()
{
    if (engine::Text* label = disabledLabel.Get()) {
        // The disabled label shows exactly when the lever is off, the opposite of the leverOn
        // picture.
        label->GetGameObject().SetActive(!_isNotificationsOn);
    }
    if (engine::GameObject* off = leverOff.Get()) {
        off->SetActive(!_isNotificationsOn);
    }
    if (engine::GameObject* on = leverOn.Get()) {
        on->SetActive(_isNotificationsOn);
    }
}

void ChatNotificationsContent::SetupEvents()
{
    // Both are dropped before the flag is looked at: switching off thus stops them, and switching
    // on again leaves just one timer and one subscription.
    _updateTimer.Dispose();
    _newNotification.Dispose();
    if (!_isNotificationsOn || _chat == nullptr) {
        return;
    }
    _updateTimer = engine::FrameStreams::Interval(UPDATE_INTERVAL, [this] { OnTimer(); });
    _newNotification = _chat->OnNewNotificationReceived.Subscribe(
        [this](const std::shared_ptr<CommunityNotification>& notification) { OnNewNotificationReceived(notification); });
}

void ChatNotificationsContent::OnLeverClick()
{
    _isNotificationsOn = !_isNotificationsOn;
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        // Without settings the change lasts only as long as this tab.
        Game::User->Settings->SetIsChatNotificationOn(_isNotificationsOn);
    }
    SetupEvents();
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundSwap();
    }
    UpdateLeverView();
    CheckThereIsNotItems();
    // Switching off hides the list but keeps its cards. Switching on again shows them and adds
    // what the chat stored in the meantime.
    Refresh();
}

std::int64_t ChatNotificationsContent::EnterTime() const
{
    return Game::User != nullptr && Game::User->Communities != nullptr ? Game::User->Communities->EnterTime : 0;
}

void ChatNotificationsContent::Refresh()
{
    if (engine::ScrollRect* view = scroll.Get()) {
        // Must come before the early return, or switching off would leave the list visible.
        view->GetGameObject().SetActive(_isNotificationsOn);
    }
    if (!_isNotificationsOn || _chat == nullptr) {
        return;
    }
    // Sorts a copy, so the chat's own list keeps its order.
    std::vector<std::shared_ptr<CommunityNotification>> all = _chat->AllNotification;
    // Time order matters because QueueMessageLast drops anything older than the last card; equal
    // times keep the chat's order.
    std::stable_sort(all.begin(), all.end(), [](const auto& x, const auto& y) { return UserChat::MessageTimeComparer(*x, *y) < 0; });
    const std::int64_t enterTime = EnterTime();
    for (const auto& notification : all) {
        QueueMessageLast(notification, enterTime);
    }
    CheckThereIsNotItems();
    // Updates the time texts at once instead of leaving them up to two seconds behind until the
    // first tick.
    OnTimer();
    if (isFirstDraw) {
        ScrollToBottom();
    } else {
        RestoreScrollPosition();
    }
    isFirstDraw = false;
}

void ChatNotificationsContent::RestoreScrollPosition() { ChatCardList::RestorePosition(scroll.Get(), lastVerticalPosFromTop); }

void ChatNotificationsContent::QueueMessageLast(const std::shared_ptr<CommunityNotification>& notification, std::int64_t enterTime)
{
    // Drops what happened before the player joined: with enterTime 1000, a notification at 999 is
    // skipped and one at 1000 stays.
    if (notification == nullptr || notification->Time() < enterTime) {
        return;
    }
    // Refresh passes the chat's whole list each time, so cards already present are recognised by
    // pointer and not added twice.
    const bool shown = std::any_of(_items.begin(), _items.end(),
        [&notification](const auto& view) { return view && view->Message == notification; });
    if (shown) {
        return;
    }
    NotificationViewFactory* factory = _viewFactory.Get();
    ChatBaseMessageView* last = _items.empty() ? nullptr : _items.back().Get();
    // Similar to the last card: that card takes the newer notification and counts one more, for
    // example 4 becomes 5, and no new view is made.
    if (last != nullptr && UserChat::IsNextSimilarCommunityNotifications(last->Message.get(), notification.get())) {
        last->UpdateMessage(notification);
        if (auto* count = last->GetComponent<MessageComponentCount>()) {
            count->SetCount(count->Count + 1);
        }
        return;
    }
    // Cards are only ever appended, so an older notification would break the time order and is
    // left out.
    if (last != nullptr && notification->Time() < last->Message->Time()) {
        return;
    }
    // If no view can be made, nothing is recorded in _items, so a later Refresh may try the same
    // notification again.
    if (factory != nullptr && _content) {
        if (ChatBaseMessageView* view = factory->CreateNotificationView(notification, _content.Get(), _gotoBubble.Get())) {
            _items.emplace_back(view);
        }
    }
}

void ChatNotificationsContent::OnNewNotificationReceived(const std::shared_ptr<CommunityNotification>& notification)
{
    QueueMessageLast(notification, EnterTime());
    // Runs after queueing, since the first card has to hide the empty label.
    CheckThereIsNotItems();
    ScrollToBottom();
}

void ChatNotificationsContent::CheckThereIsNotItems()
{
    if (engine::Text* label = isEmptyLabel.Get()) {
        // Needs both conditions: while switched off, an empty list is covered by the disabled
        // label instead.
        label->GetGameObject().SetActive(_isNotificationsOn && _items.empty());
    }
}

// Waits 0.2 seconds before scrolling, which leaves time for the layout to take in cards just
// added.
void ChatNotificationsContent::ScrollToBottom() { ChatCardList::ScrollToBottomAfter(scroll, SCROLL_TO_BOTTOM_DELAY); }

void ChatNotificationsContent::OnTimer() { ChatCardList::UpdateTimes(_viewFactory.Get(), _items); }

void ChatNotificationsContent::Clear() { ChatCardList::Destroy(_items); }

void ChatNotificationsContent::OnDestroy()
{
    _leverClick.Dispose();
    if (BasicButton* switchButton = lever.Get()) {
        // Takes away all click listeners of the lever, including any added outside this class.
        switchButton->RemoveAllClickListeners();
    }
    _updateTimer.Dispose();
    _newNotification.Dispose();
    // Runs while the scroll may still be reachable; the value is static and so serves the next
    // tab's Refresh.
    lastVerticalPosFromTop = ChatCardList::DistanceFromTop(scroll.Get(), lastVerticalPosFromTop);
}
