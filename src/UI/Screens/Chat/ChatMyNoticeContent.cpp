/*
 * Fills a scrolling list with cards built from the notices the chat screen collects and from help
 * notifications the chat pushes while the tab lives. Both paths end in QueueMessageLast, which
 * skips a message already shown, merges similar help into the last card, or hands the message to
 * AddMessageView, where its type picks the factory call. Init has to come first, since it stores
 * the factory and the content node the cards hang on. The scroll position and the first-draw flag
 * are static, so they outlive a destroyed tab and the next one continues from them.
 */
#include "UI/Screens/Chat/ChatMyNoticeContent.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"
#include "UI/Screens/Chat/ChatCardList.h"
#include "UI/Screens/Chat/ChatScreen.h"
#include "UI/Screens/Chat/MessageComponentCount.h"
#include "UI/Screens/Chat/NotificationViewFactory.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Chat/CommunityInvite.h"
#include "User/Chat/CommunityNotice.h"
#include "User/Chat/CommunityNotification.h"
#include "User/Chat/CommunityRequest.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/UserCommunities.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

bool NoticesInCommunity()
{
    return Game::User != nullptr && Game::User->Communities != nullptr && Game::User->Communities->Community() != nullptr;
}

std::string NoticesPlayerUid() { return Game::User != nullptr ? Game::User->Uid() : std::string(); }

// Help that other members gave the player: the kinds the notices tab shows.
bool IsHelpGivenToPlayer(const CommunityNotification& notification)
{
    const std::string uid = NoticesPlayerUid();
    return CommunityNotification::IsHelpTask(notification.type)
        && std::find(notification.Friends.begin(), notification.Friends.end(), uid) != notification.Friends.end();
}

} // namespace

// Zero without user data, so AddMessageView then turns no notification away for its age.
std::int64_t ChatMyNoticeContent::EnterTime()
{
    return Game::User != nullptr && Game::User->Communities != nullptr ? Game::User->Communities->EnterTime : 0;
}

void ChatMyNoticeContent::Init(
    std::shared_ptr<UserChat> chat, NotificationViewFactory* notificationViewFactory, ChatUserGotoBubble* gotoBubble)
{
    // A second call changes nothing, not even the chat or factory; it would otherwise add another
    // DragSound and play the sound twice per drag.
    if (_inited) {
        return;
    }
    _inited = true;
    WindowLayout::SetText(titleText, Utils::Localize("chat_notice_title"));
    UpdateTitle();
    _chat = std::move(chat);
    _notificationViewFactory = notificationViewFactory;
    _gotoBubble = gotoBubble;
    // Without a scroll or its content, _content stays empty and AddMessageView adds no cards.
    if (engine::RectTransform* content = scroll ? scroll->Content() : nullptr) {
        _content = &content->GetGameObject();
    }
    if (scroll) {
        scroll->GetGameObject().AddComponent<DragSound>();
    }
    StartUpdateTimer();
    if (_chat != nullptr) {
        _newNotification = _chat->OnNewNotificationReceived.Subscribe(
            [this](const std::shared_ptr<CommunityNotification>& notification) { OnNewNotificationReceived(notification); });
    }
}

void ChatMyNoticeContent::DragSound::OnBeginDrag(engine::PointerEventData&)
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickNavi();
    }
}

void ChatMyNoticeContent::UpdateTitle()
{
    // Refresh repeats this, because the player may have joined or left a community since the last
    // showing.
    WindowLayout::SetActive(titleText ? &titleText->GetGameObject() : nullptr, NoticesInCommunity());
}

void ChatMyNoticeContent::Refresh()
{
    UpdateTitle();
    std::vector<std::shared_ptr<UserCommonMessage>> all;
    if (ChatScreen* screen = window.Get()) {
        all = screen->GetAllNotices();
    }
    // QueueMessageLast appends at the end and drops what is older than the last card, so the
    // messages must arrive in time order. The stable sort keeps messages of equal time in the
    // order the screen gave them.
    std::stable_sort(all.begin(), all.end(), [](const auto& x, const auto& y) { return UserChat::MessageTimeComparer(*x, *y) < 0; });
    const std::int64_t enterTime = EnterTime();
    for (const auto& message : all) {
        QueueMessageLast(message, enterTime);
    }
    if (engine::RectTransform* content = scroll ? scroll->Content() : nullptr) {
        // The new cards must be measured before the scroll position is set, or it would be worked
        // out from the old content height.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
    if (isFirstDraw) {
        ScrollToBottom();
    } else {
        ScrollToPreviousPosition();
    }
    isFirstDraw = false;
}

void ChatMyNoticeContent::QueueMessageLast(const std::shared_ptr<UserCommonMessage>& msg, std::int64_t enterTime)
{
    if (msg == nullptr) {
        return;
    }
    // Compares pointers, not contents: the same notice loaded into a new object counts as a new
    // message.
    const bool shown
        = std::any_of(_items.begin(), _items.end(), [&msg](const auto& view) { return view && view->Message == msg; });
    if (shown) {
        return;
    }
    // The last handle can be empty when its view is gone; the message is then added as if the list
    // had no cards.
    ChatBaseMessageView* last = _items.empty() ? nullptr : _items.back().Get();
    if (last == nullptr) {
        AddMessageView(msg, enterTime);
        return;
    }
    // Similar help reuses the last card: it takes the newer message and its count goes up by one,
    // so a card at 2 shows 3. Only the last card is tried, so a different notice in between starts
    // a new card.
    if (UserChat::IsNextSimilarCommunityNotifications(last->Message.get(), msg.get())) {
        last->UpdateMessage(msg);
        if (auto* count = last->GetComponent<MessageComponentCount>()) {
            count->SetCount(count->Count + 1);
        }
        return;
    }
    // With a last card at time 500, a message at 500 is appended and one at 480 is dropped, which
    // keeps the list in time order.
    if (last->Message == nullptr || msg->Time() >= last->Message->Time()) {
        AddMessageView(msg, enterTime);
    }
}

void ChatMyNoticeContent::AddMessageView(const std::shared_ptr<UserCommonMessage>& msg, std::int64_t enterTime)
{
    NotificationViewFactory* factory = _notificationViewFactory.Get();
    engine::GameObject* parent = _content.Get();
    if (factory == nullptr || parent == nullptr || msg == nullptr) {
        return;
    }
    // The factory's views may call the refill after this tab is destroyed, so it holds a handle
    // and checks it instead of capturing this.
    engine::Handle<ChatMyNoticeContent> self(this);
    const NotificationViewFactory::Refill refill = [self] {
        if (ChatMyNoticeContent* tab = self.Get()) {
            // Refresh only adds and merges, so cards that no longer apply go away only by clearing
            // the list first.
            tab->Clear();
            tab->Refresh();
        }
    };
    ChatBaseMessageView* view = nullptr;
    if (const auto notice = std::dynamic_pointer_cast<CommunityNotice>(msg)) {
        view = factory->CreateNoticeView(notice, parent);
    } else if (const auto request = std::dynamic_pointer_cast<CommunityRequest>(msg)) {
        view = factory->CreateRequestView(request, parent, refill);
    } else if (const auto invite = std::dynamic_pointer_cast<CommunityInvite>(msg)) {
        view = factory->CreateInviteView(invite, parent, refill);
    } else if (const auto notification = std::dynamic_pointer_cast<CommunityNotification>(msg)) {
        // Notifications alone are filtered here: the player must be in a community, uid1 must be
        // someone else, and the time must not lie before enterTime. With enterTime 1000, one at
        // 1000 passes and one at 999 does not. Notices, requests and invites skip these checks.
        if (NoticesInCommunity() && notification->uid1 != NoticesPlayerUid() && notification->Time() >= enterTime) {
            view = factory->CreateNoticeNotificationView(notification, parent, _gotoBubble.Get());
        }
    }
    if (view != nullptr) {
        _items.emplace_back(view);
    }
}

void ChatMyNoticeContent::OnNewNotificationReceived(const std::shared_ptr<CommunityNotification>& notification)
{
    // Pushed notifications include kinds this tab does not show, so they are filtered before
    // queueing; Refresh relies on the screen's list instead.
    if (notification == nullptr || !IsHelpGivenToPlayer(*notification)) {
        return;
    }
    QueueMessageLast(notification, EnterTime());
    ScrollToBottom();
}

void ChatMyNoticeContent::Clear() { ChatCardList::Destroy(_items); }

void ChatMyNoticeContent::ScrollToBottom() { ChatCardList::ScrollToBottomAfter(scroll, SCROLL_TO_BOTTOM_DELAY); }

void ChatMyNoticeContent::ScrollToPreviousPosition() { ChatCardList::RestorePosition(scroll.Get(), lastVerticalPosFromTop); }

void ChatMyNoticeContent::StartUpdateTimer()
{
    // Stops a running timer first, so a repeated start never leaves two ticking.
    _updateTimer.Dispose();
    _updateTimer = engine::FrameStreams::Interval(UPDATE_INTERVAL, [this] { OnTimer(); });
}

void ChatMyNoticeContent::StopUpdateTimer() { _updateTimer.Dispose(); }

void ChatMyNoticeContent::OnTimer() { ChatCardList::UpdateTimes(_notificationViewFactory.Get(), _items); }

void ChatMyNoticeContent::KeepScrollPosition()
{
    lastVerticalPosFromTop = ChatCardList::DistanceFromTop(scroll.Get(), lastVerticalPosFromTop);
}

// Saved on hiding as well as on destroying, so that the next Refresh can return to this place.
void ChatMyNoticeContent::OnDisable() { KeepScrollPosition(); }

void ChatMyNoticeContent::OnDestroy()
{
    KeepScrollPosition();
    StopUpdateTimer();
    // The timer and this subscription call back through a raw this, so both must end before the
    // tab is gone.
    _newNotification.Dispose();
}
