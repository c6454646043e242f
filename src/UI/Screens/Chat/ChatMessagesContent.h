#pragma once
// The chat tab: the community chat as a scrolling list that holds only the
// views near the visible part (views leaving it go back to the factory's
// pools), the pinned message above it, and a jump to the last message that
// counts the unread ones. Without a community it shows only the greeting.

#include "UI/Screens/Chat/MessageComponentPinned.h"

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class RectTransform;
} // namespace engine
class ButtonText;
class ChatBaseMessageView;
class ChatUserGotoBubble;
class MessageViewFactory;
class ScrollViewDynamic;
class UserChat;
class UserMessage;

class ChatMessagesContent : public engine::Component {
public:
    static constexpr float UPDATE_INTERVAL = 30;
    static constexpr float BASE_MESSAGE_HEIGHT = 148;
    static constexpr float HALF_OFFSET_HEIGHT_OVER_VIEWPORT = 170;
    static constexpr float NEW_MESSAGE_VIEWPORT_OFFSET = 120;
    static constexpr int ADDITIONAL_MESSAGES_AMOUNT = 2;
    static constexpr int COUNT_NEW_MESSAGES_TO_SCROLL_BOTTOM = 3;
    // Scroll changes smaller than this are not worth a look at the list.
    static constexpr float MIN_SCROLL_STEP = 0.04f;

    engine::Handle<engine::RectTransform> chatContent;
    engine::Handle<ScrollViewDynamic> scroll;
    engine::Handle<engine::GameObject> newMessageView;
    engine::Handle<engine::RectTransform> pinnedMessageContainer;
    engine::Handle<engine::GameObject> lastMsgContainer;
    engine::Handle<ButtonText> btnScrollDown;

    ChatMessagesContent();

    void Init(std::shared_ptr<UserChat> chat, MessageViewFactory* viewFactory, ChatUserGotoBubble* gotoBubble);
    void ScrollToBottom();
    void OnShowNewMessageInput();
    void OnHideNewMessageInput();
    void OnCloseChat();
    void PinClick(const std::shared_ptr<UserMessage>& message);
    void UnpinClick(const std::shared_ptr<UserMessage>& message);

    // What the list shows, for the chat screen and for tests.
    const std::vector<engine::Handle<ChatBaseMessageView>>& Items() const { return _items; }
    ChatBaseMessageView* PinnedMessageView() const { return _pinnedMessageView.Get(); }
    int FirstShownIndex() const { return _firstChatMessageIndex; }
    int LastShownIndex() const { return _lastChatMessageIndex; }
    bool IsShowedLastMessage() const { return _isShowedLastMessage; }
    int NewMessageCount() const { return _newMessageCount; }
    int MessageAmountOnScreen() const { return _messageAmountOnScreen; }

protected:
    void OnDestroy() override;

private:
    using PinAction = MessageComponentPinned::PinAction;

    ChatBaseMessageView* CreateMessageView(const std::shared_ptr<UserMessage>& message, PinAction pinFunc,
        engine::GameObject* parent, bool isPinned, bool btnToCommunity);
    void AddGreeting();
    void CreateInitialMessages();
    float AddMessageView(const std::shared_ptr<UserMessage>& message, bool isBottomMessage);
    void OnScroll(float position);
    bool TryRemoveBottomMessages(float extra);
    bool TryRemoveTopMessages(float extra);
    void TryAddTopMessages(float deficit);
    void TryAddBottomMessages(float deficit);
    bool CanNotAddThisMessageToChat(const std::shared_ptr<UserMessage>& message) const;
    void OnNewMessageReceived(const std::shared_ptr<UserMessage>& message);
    void UpdateScrollBtnVisibility();
    void UpdateScrollBtnText();
    void UpdatePinnedMessage(const std::shared_ptr<UserMessage>& message);
    PinAction GetPinFuncOrNull();
    bool MayPin() const;
    void OnTimer();
    void ReturnView(ChatBaseMessageView* view);
    // Moves the content and the running drag's start together, so that the visible messages stay put.
    void ShiftContent(float dy);
    void RebuildContent();
    float ViewportHeight() const;
    void SetViewportHeight(float height);
    float ItemHeight(std::size_t index) const;
    int MessageCount() const;

    std::string _toLastMessageString;
    engine::Handle<ChatUserGotoBubble> _gotoBubble;
    engine::Handle<ChatBaseMessageView> _pinnedMessageView;
    engine::Handle<MessageViewFactory> _viewFactory;
    std::vector<engine::Handle<ChatBaseMessageView>> _items;
    bool _initialized = false;
    std::shared_ptr<UserChat> _chat;
    bool _canPinMessages = false;
    int _newMessageCount = 0;
    float _baseViewportHeight = 0;
    float _oldScrollPosition = -1;
    int _messageAmountOnScreen = 0;
    int _firstChatMessageIndex = -1;
    int _lastChatMessageIndex = -1;
    float _messageViewSpacing = 0;
    bool _isShowedLastMessage = false;
    int _cachedMessageCountString = -1;
    bool _dirtyLastMessageString = true;
    float _viewportTopAtBase = 0;

    engine::Disposable _timer;
    engine::Disposable _onScroll;
    engine::Disposable _scrollDownClick;
    engine::Disposable _newMessage;
    engine::Disposable _newPinnedMessage;
};
