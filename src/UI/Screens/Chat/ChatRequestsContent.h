#pragma once
// The chat's item-requests tab: the community's open item requests and the
// members' tree and train wishes, with the three ways to place the player's
// own request: free once the wait is over, for a ticket, or after an advert
// that ends the wait. The buttons follow the wait every second, the cards'
// times every 30 seconds.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class ScrollRect;
class Text;
} // namespace engine
class ButtonText;
class ChatBaseMessageView;
class ChatUserGotoBubble;
class Item;
class RequestViewFactory;
class UserChat;
class UserMessage;

class ChatRequestsContent : public engine::Component {
public:
    static constexpr float UPDATE_VIEW_INTERVAL = 30.0f;
    static constexpr float UPDATE_BUTTON_INTERVAL = 1.0f;
    static constexpr float SCROLL_TO_BOTTOM_DELAY = 0.2f;
    static constexpr const char* NEED_TICKET_COUNT = "/1";

    engine::Handle<engine::ScrollRect> scroll;
    engine::Handle<engine::GameObject> content;
    engine::Handle<engine::Text> isEmptyLabel;
    engine::Handle<ButtonText> btnFreeRequest;
    engine::Handle<ButtonText> btnTicketRequest;
    engine::Handle<ButtonText> btnAdvertisementRequest;

    // Shared by every tab for the whole run.
    static inline bool _isFirstDraw = true;
    static inline float _lastVerticalPosFromTop = 0;

    void Init(std::shared_ptr<UserChat> chat, RequestViewFactory* viewFactory, ChatUserGotoBubble* gotoBubble);
    void Refresh();
    void Clear();
    void UpdateButton();
    void UpdateTicketsCount();
    void UpdateMessagesView();
    void AddMessageView(const std::shared_ptr<UserMessage>& msg);
    bool IsMessageAlreadyAdded(const std::shared_ptr<UserMessage>& msg) const;
    void CheckThereIsNoRequests();
    void ScrollToBottom();
    void ScrollToPreviousPosition();

    bool CanSendRequestByTime() const;
    bool HaveTickets() const;
    static int AdvertisementId();
    static bool IsChatAdvertAvailable();

    const std::vector<engine::Handle<ChatBaseMessageView>>& Items() const { return _items; }

protected:
    void OnDestroy() override;

private:
    void OnFreeRequestClick();
    void OnTicketRequestClick();
    void OnAdvertisementRequestClick();
    void OnItemRequestsUpdated();
    void DropGoneCards();
    std::int64_t TimeLeft() const;

    std::vector<engine::Handle<ChatBaseMessageView>> _items;
    std::shared_ptr<UserChat> _chat;
    engine::Handle<RequestViewFactory> _viewFactory;
    engine::Handle<ChatUserGotoBubble> _gotoBubble;
    bool _initialized = false;
    bool _isCanShowTimerEndOnce = false;
    std::string _chatRequestLocalize;
    std::shared_ptr<Item> _ticketItem;
    bool _wasAdvert = false;
    engine::CompositeDisposable _subscriptions;
};
