/*
 * Keeps views for a sliding window of the chat's messages instead of for the whole history. _items
 * holds the views in message order, and two indices mark the ends of the window in AllMessages, so
 * adding or removing at either end must move the matching index too. Init builds the window around
 * the first unread message, OnScroll trims and extends both ends, and ScrollToBottom starts again
 * from the newest message. New and pinned messages arrive through subscriptions to the chat, and a
 * timer refreshes the elapsed times.
 */
#include "UI/Screens/Chat/ChatMessagesContent.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Chat/ChatPinMessageOperation.h"
#include "Network/Queries/Operations/Api/Chat/ChatUnpinMessageOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Network/Queries/ServerObjects/Community/ChatMessageServer.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/General/ScrollViewDynamic.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"
#include "UI/Screens/Chat/MessageViewFactory.h"
#include "User/Chat/SystemMessage.h"
#include "User/Chat/UserChat.h"
#include "User/Chat/UserMessage.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/UserCommunity.h"
#include "User/UserData.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// Where the list opens when the first unread message is neither near the end nor near the start.
constexpr float MiddleOpeningPosition = 0.65f;

void SendBatched(std::shared_ptr<IOperation> operation)
{
    if (QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr) {
        queries->MultiRequest(std::move(operation)).Catch([](const std::exception_ptr&) {});
    }
}

RequestData::ServerObjectPinMessageData PinRecordOf(const UserMessage& message)
{
    RequestData::ServerObjectPinMessageData record;
    record.Time = message.Time();
    record.SenderId = message.SenderId();
    record.Text = message.text;
    record.Type = message.type;
    record.Uid1 = message.uid1;
    record.Uid2 = message.uid2;
    record.Role1 = message.role1;
    record.Role2 = message.role2;
    return record;
}

} // namespace

ChatMessagesContent::ChatMessagesContent() : _toLastMessageString(Utils::Localize("to_last_message")) {}

void ChatMessagesContent::Init(std::shared_ptr<UserChat> chat, MessageViewFactory* viewFactory, ChatUserGotoBubble* gotoBubble)
{
    if (_initialized) {
        // A repeated call does no setup. If only a few new messages are waiting, the list goes to
        // the bottom; with more of them it stays where it was.
        if (_newMessageCount >= 1 && _newMessageCount <= COUNT_NEW_MESSAGES_TO_SCROLL_BOTTOM) {
            ScrollToBottom();
        }
        return;
    }
    _initialized = true;
    _chat = std::move(chat);
    _viewFactory = viewFactory;
    _gotoBubble = gotoBubble;
    if (engine::RectTransform* content = chatContent.Get()) {
        if (const auto* layout = content->GetComponent<engine::VerticalLayoutGroup>()) {
            _messageViewSpacing = layout->Spacing();
        }
    }
    // Without a chat only the greeting is shown: no subscription, timer or scroll handler is set
    // up, and the pinned container is destroyed.
    if (_chat == nullptr) {
        if (engine::RectTransform* pinned = pinnedMessageContainer.Get()) {
            engine::Object::Destroy(&pinned->GetGameObject());
        }
        AddGreeting();
        if (engine::GameObject* input = newMessageView.Get()) {
            input->SetActive(false);
        }
        if (engine::GameObject* jump = lastMsgContainer.Get()) {
            jump->SetActive(false);
        }
        return;
    }
    _newMessage = _chat->OnNewMessageReceived.Subscribe(
        [this](const std::shared_ptr<UserMessage>& message) { OnNewMessageReceived(message); });
    _newPinnedMessage = _chat->OnNewPinnedMessage.Subscribe(
        [this](const std::shared_ptr<UserMessage>& message) { UpdatePinnedMessage(message); });
    // Whole base heights that fit, plus a reserve: a viewport 4.7 base heights tall gives 4 +
    // ADDITIONAL_MESSAGES_AMOUNT. This is the size of the first window and also the count above
    // which OnScroll may remove views.
    _messageAmountOnScreen
        = static_cast<int>(std::floor(ViewportHeight() / BASE_MESSAGE_HEIGHT)) + ADDITIONAL_MESSAGES_AMOUNT;
    // Height and top edge are taken before the pinned message is placed, because
    // UpdatePinnedMessage shrinks the viewport and measures from these values each time.
    _baseViewportHeight = ViewportHeight();
    if (ScrollViewDynamic* view = scroll.Get()) {
        _viewportTopAtBase = view->Viewport().OffsetMax().y;
    }
    UpdatePinnedMessage(_chat->PinnedMessage);
    _timer = engine::FrameStreams::Interval(UPDATE_INTERVAL, [this] { OnTimer(); });
    // Read before the first views are built, because AddMessageView lowers this count for the
    // unread messages it shows.
    _newMessageCount = _chat->GetNewMessagesCount();
    if (ScrollViewDynamic* view = scroll.Get()) {
        view->SetScrollSensitivity(BASE_MESSAGE_HEIGHT);
        _onScroll.Dispose();
        _onScroll = view->OnValueChanged().Subscribe([this](engine::Vector2 position) { OnScroll(position.y); });
    }
    if (ButtonText* jump = btnScrollDown.Get()) {
        jump->RemoveAllClickListeners();
        _scrollDownClick = jump->onClick().Subscribe([this](engine::Unit) { ScrollToBottom(); });
    }
    if (engine::GameObject* input = newMessageView.Get()) {
        input->SetActive(true);
    }
    CreateInitialMessages();
    UpdateScrollBtnVisibility();
}

// Goes to the factory directly, since AddMessageView reads the chat's view time and there is no
// chat here.
void ChatMessagesContent::AddGreeting()
{
    MessageViewFactory* factory = _viewFactory.Get();
    if (factory == nullptr || !chatContent) {
        return;
    }
    ChatMessageServer record;
    record.Time = static_cast<int>(GameTime::Now());
    record.Text = "chat_room_first_message";
    auto greeting = std::make_shared<SystemMessage>(&record);
    if (ChatBaseMessageView* view
        = factory->CreateSystemMessageView(greeting, &chatContent->GetGameObject(), nullptr, false, true)) {
        _items.emplace_back(view);
    }
}

ChatBaseMessageView* ChatMessagesContent::CreateMessageView(const std::shared_ptr<UserMessage>& message,
    PinAction pinFunc, engine::GameObject* parent, bool isPinned, bool btnToCommunity)
{
    MessageViewFactory* factory = _viewFactory.Get();
    if (factory == nullptr || message == nullptr) {
        return nullptr;
    }
    // The type is tested before the sender, so a system message gets its own view whatever its
    // sender id holds.
    if (auto system = std::dynamic_pointer_cast<SystemMessage>(message)) {
        return factory->CreateSystemMessageView(system, parent, std::move(pinFunc), isPinned, btnToCommunity);
    }
    if (Game::User != nullptr && message->SenderId() == Game::User->Uid()) {
        return factory->CreateMyMessageView(message, parent, std::move(pinFunc), isPinned);
    }
    return factory->CreateFriendMessageView(message, parent, std::move(pinFunc), isPinned, _gotoBubble.Get());
}

int ChatMessagesContent::MessageCount() const { return _chat != nullptr ? static_cast<int>(_chat->AllMessages.size()) : 0; }

void ChatMessagesContent::CreateInitialMessages()
{
    const int n = MessageCount();
    if (n == 0) {
        return;
    }
    // Read once before any view is built, as AddMessageView moves the saved time forward.
    const std::int32_t viewTime = _chat->GetChatMessagesViewTime();
    int start = n - 1;
    for (int i = 0; i < n; ++i) {
        if (_chat->AllMessages[static_cast<std::size_t>(i)]->Time() > viewTime) {
            start = i;
            break;
        }
    }
    // Half the window goes before the first unread message, and what the end of the chat cuts off
    // is made up before it. With 100 messages, a window of 20 and the first unread at 95, half is
    // 10, over is 5, first is 80 and end is 100.
    const int half = _messageAmountOnScreen / 2;
    const int over = std::max(0, start + half - n);
    const int first = std::max(0, start - half - over);
    const int end = std::min(first + _messageAmountOnScreen, n);
    _firstChatMessageIndex = first;
    _lastChatMessageIndex = end - 1;
    if (end == n) {
        _isShowedLastMessage = true;
    }
    for (int i = first; i < end; ++i) {
        AddMessageView(_chat->AllMessages[static_cast<std::size_t>(i)], true);
    }
    RebuildContent();
    if (ScrollViewDynamic* view = scroll.Get()) {
        // A window cut off by the end of the chat opens at the bottom, one near the start at the
        // top. With a window of 20 and the first unread at 15, first is 5, which is within half,
        // so the position is 1.
        view->SetVerticalNormalizedPosition(over > 0 ? 0.0f : (first <= half ? 1.0f : MiddleOpeningPosition));
    }
    OnTimer();
}

// Returns the height the view adds, spacing included, or 0 when no view was made. Moving the
// window's index is left to the caller.
float ChatMessagesContent::AddMessageView(const std::shared_ptr<UserMessage>& message, bool isBottomMessage)
{
    PinAction pin = GetPinFuncOrNull();
    engine::RectTransform* content = chatContent.Get();
    ChatBaseMessageView* view
        = content != nullptr ? CreateMessageView(message, std::move(pin), &content->GetGameObject(), false, false) : nullptr;
    if (view == nullptr) {
        return 0;
    }
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(view->GetRectTransform());
    const float h = view->Height() + _messageViewSpacing;
    // A message counts as viewed once its view is built, even if it lies outside the viewport.
    // From a saved time of 100, messages of 110 and then 120 move it to 120 and lower the count by
    // 2.
    if (message->Time() > _chat->GetChatMessagesViewTime()) {
        _chat->SaveChatMessagesViewTime(message->Time());
        if (_newMessageCount > 0) {
            --_newMessageCount;
        }
    }
    if (isBottomMessage) {
        view->GetGameObject().SetSiblingIndex(static_cast<int>(content->GetGameObject().Children().size()) - 1);
        _items.emplace_back(view);
    } else {
        view->GetGameObject().SetAsFirstSibling();
        _items.insert(_items.begin(), engine::Handle<ChatBaseMessageView>(view));
        // The list grows at its top here, so the content is shifted by the new view's height to
        // keep the messages on screen in place.
        ShiftContent(h);
    }
    return h;
}

void ChatMessagesContent::OnScroll(float position)
{
    // The old position is not updated for a step this small, so slow movement adds up until it
    // passes the threshold.
    if (std::fabs(position - _oldScrollPosition) < MIN_SCROLL_STEP) {
        return;
    }
    _oldScrollPosition = position;
    ScrollViewDynamic* view = scroll.Get();
    engine::RectTransform* content = chatContent.Get();
    if (view == nullptr || content == nullptr) {
        return;
    }
    // Position 1 is the top and 0 the bottom. With content of 3000, a viewport of 1000 and
    // position 0.25, 500 is hidden below and 1500 above; with a margin of, say, 400 the extras are
    // 100 and 1100. A positive extra may be trimmed, a negative one has to be filled.
    const float range = content->LocalRect().height - ViewportHeight();
    const float extraBelow = position * range - HALF_OFFSET_HEIGHT_OVER_VIEWPORT;
    const float extraAbove = (1 - position) * range - HALF_OFFSET_HEIGHT_OVER_VIEWPORT;
    // A pass removes views only if there are more than the window's base size, and an end that was
    // just trimmed is not filled again in the same pass.
    if (static_cast<int>(_items.size()) > _messageAmountOnScreen) {
        const bool removedBelow = TryRemoveBottomMessages(extraBelow);
        if (!TryRemoveTopMessages(extraAbove)) {
            TryAddTopMessages(extraAbove);
        }
        if (!removedBelow) {
            TryAddBottomMessages(extraBelow);
        }
    } else {
        TryAddTopMessages(extraAbove);
        TryAddBottomMessages(extraBelow);
    }
    RebuildContent();
    UpdateScrollBtnVisibility();
}

float ChatMessagesContent::ItemHeight(std::size_t index) const
{
    ChatBaseMessageView* view = _items[index].Get();
    return (view != nullptr ? view->Height() : 0.0f) + _messageViewSpacing;
}

bool ChatMessagesContent::TryRemoveBottomMessages(float extra)
{
    if (_items.empty()) {
        return false;
    }
    // The outermost view leaves only when the surplus is larger than its height. With an extra of
    // 250 and items of 100, two views go and 50 remains. One view is kept in any case.
    float a = ItemHeight(_items.size() - 1);
    if (extra <= a) {
        return false;
    }
    // From here on arriving messages are counted rather than shown, until the newest one has a
    // view again.
    _isShowedLastMessage = false;
    while (_items.size() > 1) {
        ReturnView(_items.back().Get());
        _items.pop_back();
        --_lastChatMessageIndex;
        extra -= a;
        a = ItemHeight(_items.size() - 1);
        if (extra <= a) {
            break;
        }
    }
    return true;
}

bool ChatMessagesContent::TryRemoveTopMessages(float extra)
{
    if (_items.empty()) {
        return false;
    }
    float a = ItemHeight(0);
    if (extra <= a) {
        return false;
    }
    bool removed = false;
    while (_items.size() > 1) {
        ReturnView(_items.front().Get());
        _items.erase(_items.begin());
        ++_firstChatMessageIndex;
        // The height was measured before the view was returned, and taking it off the content's
        // position keeps the remaining messages from jumping.
        ShiftContent(-a);
        removed = true;
        extra -= a;
        a = ItemHeight(0);
        if (extra <= a) {
            break;
        }
    }
    return removed;
}

// Adds older messages until the deficit is used up: -150 with items of 100 goes to -50 and then
// 50, so two are added. A deficit of zero or more adds nothing, which lets OnScroll pass its
// extras unchanged.
void ChatMessagesContent::TryAddTopMessages(float deficit)
{
    while (_firstChatMessageIndex > 0 && deficit < 0) {
        const auto& message = _chat->AllMessages[static_cast<std::size_t>(_firstChatMessageIndex - 1)];
        if (CanNotAddThisMessageToChat(message)) {
            break;
        }
        const float h = AddMessageView(message, false);
        --_firstChatMessageIndex;
        deficit += h;
    }
}

void ChatMessagesContent::TryAddBottomMessages(float deficit)
{
    const int n = MessageCount();
    while (_lastChatMessageIndex < n - 1 && deficit < 0) {
        const auto& message = _chat->AllMessages[static_cast<std::size_t>(_lastChatMessageIndex + 1)];
        if (CanNotAddThisMessageToChat(message)) {
            break;
        }
        const float h = AddMessageView(message, true);
        ++_lastChatMessageIndex;
        deficit += h;
        if (_lastChatMessageIndex == n - 1) {
            _isShowedLastMessage = true;
            break;
        }
    }
    UpdateScrollBtnText();
}

bool ChatMessagesContent::CanNotAddThisMessageToChat(const std::shared_ptr<UserMessage>& message) const
{
    const bool shown = std::any_of(_items.begin(), _items.end(),
        [&message](const engine::Handle<ChatBaseMessageView>& view) { return view && view->Message == message; });
    if (shown) {
        GameLogger::error("Пытаемся добавить в чат сообщение, которое там уже есть!");
    }
    return shown;
}

void ChatMessagesContent::ScrollToBottom()
{
    // All views go back first; one left in _items could make CanNotAddThisMessageToChat stop the
    // fill below.
    for (const auto& view : _items) {
        ReturnView(view.Get());
    }
    _items.clear();
    _isShowedLastMessage = false;
    RebuildContent();
    const int n = MessageCount();
    if (n == 0) {
        return;
    }
    _newMessageCount = 0;
    _firstChatMessageIndex = n - 1;
    _lastChatMessageIndex = n - 1;
    _isShowedLastMessage = true;
    const float h = AddMessageView(_chat->AllMessages.back(), true);
    // The space to fill is passed as a negative number: a last item of 100, a viewport of 1000 and
    // a margin of 400 give -1300, so older messages are added until they cover 1300.
    TryAddTopMessages(h - ViewportHeight() - HALF_OFFSET_HEIGHT_OVER_VIEWPORT);
    RebuildContent();
    if (ScrollViewDynamic* view = scroll.Get()) {
        view->SetVerticalNormalizedPosition(0);
    }
    UpdateScrollBtnText();
    UpdateScrollBtnVisibility();
}

void ChatMessagesContent::OnNewMessageReceived(const std::shared_ptr<UserMessage>& message)
{
    if (CanNotAddThisMessageToChat(message)) {
        return;
    }
    // A message is shown directly only while the newest one has a view and the object is active.
    // Otherwise just the count changes, and the next Init call uses it to decide on going to the
    // bottom.
    if (_isShowedLastMessage && GetGameObject().ActiveInHierarchy()) {
        ++_lastChatMessageIndex;
        AddMessageView(message, true);
        ScrollToBottom();
        return;
    }
    _newMessageCount = _chat->GetNewMessagesCount();
    UpdateScrollBtnText();
}

void ChatMessagesContent::UpdateScrollBtnVisibility()
{
    engine::GameObject* panel = lastMsgContainer.Get();
    ScrollViewDynamic* view = scroll.Get();
    if (_items.empty() || panel == nullptr || view == nullptr) {
        return;
    }
    // How far the list's lower edge lies below the viewport's.
    const float hiddenBelow = view->ViewBounds().Min().y - view->ContentBounds().Min().y;
    // ItemHeight already holds one spacing, so the limit is the last view plus two. With a view of
    // 100 and a spacing of 10, the button shows for 130 hidden but not for 110.
    const bool show = !_isShowedLastMessage || ItemHeight(_items.size() - 1) + _messageViewSpacing < hiddenBelow;
    if (show != panel->ActiveSelf()) {
        panel->SetActive(show);
        if (show) {
            UpdateScrollBtnText();
        }
    }
}

void ChatMessagesContent::UpdateScrollBtnText()
{
    ButtonText* jump = btnScrollDown.Get();
    if (jump == nullptr) {
        return;
    }
    // The text is set only when it changes. The cached count has to return to 0 along with the
    // plain text: for counts of 3, 0 and 3 again, the second 3 would otherwise be skipped.
    if (_newMessageCount >= 1 && _newMessageCount != _cachedMessageCountString) {
        _cachedMessageCountString = _newMessageCount;
        _dirtyLastMessageString = true;
        jump->SetText(Utils::Localize("new_messages_count", {std::to_string(_newMessageCount)}));
    } else if (_newMessageCount == 0 && _dirtyLastMessageString) {
        _dirtyLastMessageString = false;
        _cachedMessageCountString = 0;
        jump->SetText(_toLastMessageString);
    }
}

void ChatMessagesContent::UpdatePinnedMessage(const std::shared_ptr<UserMessage>& message)
{
    if (ChatBaseMessageView* old = _pinnedMessageView.Get()) {
        // Removed at once, so the old view takes no part in the layout of the new one made in this
        // same call.
        engine::Object::DestroyImmediate(&old->GetGameObject());
    }
    _pinnedMessageView = nullptr;
    engine::RectTransform* container = pinnedMessageContainer.Get();
    if (message == nullptr || container == nullptr) {
        SetViewportHeight(_baseViewportHeight);
        return;
    }
    PinAction unpin;
    if (MayPin()) {
        unpin = [this](const std::shared_ptr<UserMessage>& pinned) { UnpinClick(pinned); };
    }
    ChatBaseMessageView* view = CreateMessageView(message, std::move(unpin), &container->GetGameObject(), true, false);
    if (view == nullptr) {
        SetViewportHeight(_baseViewportHeight);
        return;
    }
    _pinnedMessageView = view;
    engine::LayoutRebuilder::ForceRebuildLayoutImmediate(view->GetRectTransform());
    MessageViewFactory::SetupMessageSize(*view);
    // Reckoned from the base height each time, so changing pins does not add up: 1000 with a
    // pinned view of 120 leaves 880.
    SetViewportHeight(_baseViewportHeight - view->Height());
}

bool ChatMessagesContent::MayPin() const
{
    const auto community
        = Game::User != nullptr && Game::User->Communities != nullptr ? Game::User->Communities->Community() : nullptr;
    const auto me = community != nullptr ? community->GetMe() : nullptr;
    return me != nullptr && me->CanPinMessages();
}

ChatMessagesContent::PinAction ChatMessagesContent::GetPinFuncOrNull()
{
    const bool mayPin = MayPin();
    PinAction pin;
    if (mayPin) {
        pin = [this](const std::shared_ptr<UserMessage>& message) { PinClick(message); };
    }
    // The right to pin can change while the chat is open. It is checked whenever a view is added,
    // and the views already built then get the new action, or an empty one without the right.
    if (mayPin != _canPinMessages) {
        _canPinMessages = mayPin;
        for (const auto& view : _items) {
            if (auto* pinned = view ? view->GetComponent<MessageComponentPinned>() : nullptr) {
                pinned->UpdatePinButton(pin);
            }
        }
    }
    return pin;
}

// Only sends the request; the pinned view changes when the chat raises OnNewPinnedMessage.
void ChatMessagesContent::PinClick(const std::shared_ptr<UserMessage>& message)
{
    if (message != nullptr) {
        SendBatched(std::make_shared<ChatPinMessageOperation>(PinRecordOf(*message)));
    }
}

void ChatMessagesContent::UnpinClick(const std::shared_ptr<UserMessage>&)
{
    SendBatched(std::make_shared<ChatUnpinMessageOperation>());
}

void ChatMessagesContent::OnTimer()
{
    MessageViewFactory* factory = _viewFactory.Get();
    if (factory == nullptr) {
        return;
    }
    const std::int64_t now = GameTime::Now();
    for (const auto& view : _items) {
        if (view) {
            factory->UpdateView(*view, now);
        }
    }
    // The pinned view is not in _items, so it needs its own update.
    if (ChatBaseMessageView* pinned = _pinnedMessageView.Get()) {
        factory->UpdateView(*pinned, now);
    }
}

// Raises the viewport's lower edge by a relative step, so each call needs one
// OnHideNewMessageInput to undo it. The pinned message moves only the upper edge, so the two do
// not disturb each other.
void ChatMessagesContent::OnShowNewMessageInput()
{
    if (ScrollViewDynamic* view = scroll.Get()) {
        engine::RectTransform& viewport = view->Viewport();
        viewport.SetOffsetMin(viewport.OffsetMin() + engine::Vector2{0, NEW_MESSAGE_VIEWPORT_OFFSET});
    }
}

void ChatMessagesContent::OnHideNewMessageInput()
{
    if (ScrollViewDynamic* view = scroll.Get()) {
        engine::RectTransform& viewport = view->Viewport();
        viewport.SetOffsetMin(viewport.OffsetMin() - engine::Vector2{0, NEW_MESSAGE_VIEWPORT_OFFSET});
    }
}

void ChatMessagesContent::OnCloseChat()
{
    // The message input closes with the chat; the chat screen's input hides with it.
    if (engine::GameObject* input = newMessageView.Get(); input != nullptr && _chat != nullptr) {
        input->SetActive(false);
    }
}

// Callers must drop the handle from _items right after, as the view may now be destroyed or in the
// factory's cache.
void ChatMessagesContent::ReturnView(ChatBaseMessageView* view)
{
    MessageViewFactory* factory = _viewFactory.Get();
    if (view != nullptr && factory != nullptr && !factory->ReturnToCache(*view)) {
        engine::Object::Destroy(&view->GetGameObject());
    }
}

void ChatMessagesContent::ShiftContent(float dy)
{
    engine::RectTransform* content = chatContent.Get();
    if (content == nullptr) {
        return;
    }
    content->SetAnchoredPosition(content->AnchoredPosition() + engine::Vector2{0, dy});
    if (ScrollViewDynamic* view = scroll.Get()) {
        view->ShiftContentStartPosition({0, dy});
    }
}

void ChatMessagesContent::RebuildContent()
{
    if (engine::RectTransform* content = chatContent.Get()) {
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*content);
    }
}

float ChatMessagesContent::ViewportHeight() const
{
    const ScrollViewDynamic* view = scroll.Get();
    return view != nullptr ? view->Viewport().LocalRect().height : 0.0f;
}

// Sets the height through the upper edge alone. With a base of 1000, a height of 880 puts the edge
// 120 below _viewportTopAtBase, and the base height puts it back.
void ChatMessagesContent::SetViewportHeight(float height)
{
    if (ScrollViewDynamic* view = scroll.Get()) {
        engine::RectTransform& viewport = view->Viewport();
        // The pinned message takes its room from the top of the list.
        viewport.SetOffsetMax({viewport.OffsetMax().x, _viewportTopAtBase - (_baseViewportHeight - height)});
    }
}

void ChatMessagesContent::OnDestroy()
{
    // The handlers capture this, so the subscriptions and the timer must end before the component
    // is gone.
    _onScroll.Dispose();
    _scrollDownClick.Dispose();
    if (ButtonText* jump = btnScrollDown.Get()) {
        jump->RemoveAllClickListeners();
    }
    _newMessage.Dispose();
    _newPinnedMessage.Dispose();
    _timer.Dispose();
}
