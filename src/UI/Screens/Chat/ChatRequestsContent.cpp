/*
 * Keeps a list of cards in step with the chat's open item requests and the friends' wishes, and
 * sets the three request buttons from the wait, the tickets and the advert. Init stores the chat
 * and subscribes to its events, the player's data and two timers; after that, Refresh adds cards
 * and UpdateButton redoes the buttons. Cards are held by handle and may vanish on their own, so
 * the list is pruned before it is walked or counted. The scroll position and the first-draw flag
 * are static and outlive the tab.
 */
#include "UI/Screens/Chat/ChatRequestsContent.h"

#include "Core/GameTime.h"
#include "Game.h"
#include "GameLogger.h"
#include "Network/Logs/ServerLogs.h"
#include "Network/Queries/BaseApiResponse.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Community/CommunityRequestSpeedUp.h"
#include "Network/Queries/QueryManager.h"
#include "Platform/Mobile/Advertising/AdvertisingController.h"
#include "Static/Areas/Areas.h"
#include "Static/Communities/CommunitiesData.h"
#include "Static/Items/Item.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/Screens/Chat/ChatBaseMessageView.h"
#include "UI/Screens/Chat/ChatCardList.h"
#include "UI/Screens/Chat/ChatRequestItemWindow.h"
#include "UI/Screens/Chat/RequestViewFactory.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Chat/CommunityItemRequest.h"
#include "User/Chat/CommunityWish.h"
#include "User/Chat/UserChat.h"
#include "User/ServerDataUpdater.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/TextFormatting.h"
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

namespace {

void ShowRequestButton(ButtonText* button, bool shown) { WindowLayout::SetActive(button != nullptr ? &button->GetGameObject() : nullptr, shown); }

} // namespace

// The same id goes to the advert call and to the log of adverts seen; it is 0 while the static
// data is not there.
int ChatRequestsContent::AdvertisementId()
{
    return Game::Static != nullptr && Game::Static->CommunitiesData != nullptr ? Game::Static->CommunitiesData->ChatRequestAdpId : 0;
}

bool ChatRequestsContent::IsChatAdvertAvailable()
{
    const ::AdvertisingController* adverts = Game::AdvertisingController();
    return adverts != nullptr && adverts->IsChatRewardAdvAvailable();
}

std::int64_t ChatRequestsContent::TimeLeft() const
{
    // A wait that has run out may come back negative. The clamp turns -5 into 0, so callers can
    // test for exactly 0. Without a chat the wait also counts as over.
    return _chat != nullptr ? std::max<std::int64_t>(0, _chat->GetTimeLeftToSendItemRequest()) : 0;
}

bool ChatRequestsContent::CanSendRequestByTime() const { return TimeLeft() == 0; }

bool ChatRequestsContent::HaveTickets() const
{
    return _ticketItem != nullptr && Game::User != nullptr && Game::User->Items != nullptr
        && Game::User->Items->HaveItems(_ticketItem.get(), 1, Areas::FARM, false);
}

void ChatRequestsContent::Init(std::shared_ptr<UserChat> chat, RequestViewFactory* viewFactory, ChatUserGotoBubble* gotoBubble)
{
    // The screen calls Init each time the tab is shown. Without this guard each visit would add
    // another set of subscriptions and timers.
    if (_initialized) {
        return;
    }
    _initialized = true;
    _chat = std::move(chat);
    _viewFactory = viewFactory;
    _gotoBubble = gotoBubble;
    // A content node set beforehand wins; otherwise the cards go under the scroll's own content.
    if (!content && scroll && scroll->Content() != nullptr) {
        content = &scroll->Content()->GetGameObject();
    }
    _ticketItem = Game::Static != nullptr && Game::Static->CommunitiesData != nullptr
        ? Game::Static->CommunitiesData->ChatRequestItem()
        : nullptr;
    // A missing ticket item is logged and the tab carries on: HaveTickets then answers false,
    // which hides the ticket button.
    if (_ticketItem == nullptr) {
        GameLogger::error("Не задан купон для ChatRequestItem");
    }
    _chatRequestLocalize = Utils::Localize("chat_request");
    WindowLayout::SetText(isEmptyLabel, Utils::Localize("chat_item_requests_empty"));
    if (_chat != nullptr) {
        _subscriptions.Add(_chat->OnCommunityItemRequestsUpdated.Subscribe([this] { OnItemRequestsUpdated(); }));
        _subscriptions.Add(_chat->OnNewCommunityItemRequest.Subscribe([this] {
            Refresh();
            UpdateButton();
        }));
    }
    if (Game::User != nullptr) {
        _subscriptions.Add(Game::User->Updated.Subscribe([this] { UpdateButton(); }));
        if (Game::User->Items != nullptr) {
            // Spending or gaining items can change the ticket count, and so which of the ticket
            // and advert buttons is shown.
            _subscriptions.Add(Game::User->Items->Updated.Subscribe([this] {
                UpdateTicketsCount();
                UpdateMessagesView();
                UpdateButton();
            }));
        }
    }
    if (ButtonText* button = btnFreeRequest.Get()) {
        _subscriptions.Add(button->onClick().Subscribe([this](engine::Unit) { OnFreeRequestClick(); }));
    }
    if (ButtonText* button = btnTicketRequest.Get()) {
        _subscriptions.Add(button->onClick().Subscribe([this](engine::Unit) { OnTicketRequestClick(); }));
    }
    if (ButtonText* button = btnAdvertisementRequest.Get()) {
        button->SetText(_chatRequestLocalize);
        _subscriptions.Add(button->onClick().Subscribe([this](engine::Unit) { OnAdvertisementRequestClick(); }));
    }
    UpdateTicketsCount();
    // The timers capture this, as the event handlers do, so they must stay in _subscriptions for
    // OnDestroy to end them.
    _subscriptions.Add(engine::FrameStreams::Interval(UPDATE_BUTTON_INTERVAL, [this] { UpdateButton(); }));
    _subscriptions.Add(engine::FrameStreams::Interval(UPDATE_VIEW_INTERVAL, [this] { UpdateMessagesView(); }));
    UpdateButton();
}

// Merges requests and wishes, orders them by time and adds a card for those that have none yet. It
// does not remove or reorder cards already made, so the order holds within one pass: a card added
// later is appended to _items whatever its time. To redraw from nothing, call Clear first.
void ChatRequestsContent::Refresh()
{
    if (_chat == nullptr) {
        return;
    }
    std::vector<std::shared_ptr<UserMessage>> all;
    for (const auto& request : _chat->GetAllItemRequests(true)) {
        all.push_back(request);
    }
    for (const CommunityWish& wish : UserChat::GetAllFriendsWishes(true, true)) {
        // Wishes come by value, so each pass wraps them in new objects; IsMessageAlreadyAdded
        // allows for that.
        all.push_back(std::make_shared<CommunityWish>(wish));
    }
    std::stable_sort(all.begin(), all.end(), [](const auto& x, const auto& y) { return UserChat::MessageTimeComparer(*x, *y) < 0; });
    for (const auto& message : all) {
        AddMessageView(message);
    }
    if (engine::RectTransform* list = scroll ? scroll->Content() : nullptr) {
        // The layout is rebuilt at once so that the scrolling below works with the height of the
        // new cards.
        engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*list);
    }
    UpdateMessagesView();
    _chat->SaveChatItemRequestsViewTime();
    // Just the first draw of the run goes to the bottom. Later ones, even in a newly made tab,
    // return to the stored distance from the top.
    if (_isFirstDraw) {
        ScrollToBottom();
    } else {
        ScrollToPreviousPosition();
    }
    _isFirstDraw = false;
}

bool ChatRequestsContent::IsMessageAlreadyAdded(const std::shared_ptr<UserMessage>& msg) const
{
    const auto* wish = dynamic_cast<const CommunityWish*>(msg.get());
    return std::any_of(_items.begin(), _items.end(), [&msg, wish](const auto& view) {
        if (!view) {
            return false;
        }
        // A wish is a fresh copy on each Refresh, so its pointer would never match and its card
        // would be added again; it is compared by content. Item requests are compared by pointer.
        return wish != nullptr ? wish->EqualsTo(view->Message.get()) : view->Message == msg;
    });
}

void ChatRequestsContent::AddMessageView(const std::shared_ptr<UserMessage>& msg)
{
    RequestViewFactory* factory = _viewFactory.Get();
    engine::GameObject* parent = content.Get();
    if (msg == nullptr || factory == nullptr || parent == nullptr || IsMessageAlreadyAdded(msg)) {
        return;
    }
    ChatBaseMessageView* view = nullptr;
    if (const auto request = std::dynamic_pointer_cast<CommunityItemRequest>(msg)) {
        // A request already taken gets no card, nor does a wish of a type other than trees or
        // train. The view then stays null and nothing is added to the list.
        if (!request->IsTaken()) {
            view = factory->CreateItemRequestView(request, parent, _gotoBubble.Get());
        }
    } else if (const auto wish = std::dynamic_pointer_cast<CommunityWish>(msg)) {
        if (wish->UserWishType == UserWishType::FruitTrees) {
            view = factory->CreateTreeRequestView(wish, parent, _gotoBubble.Get());
        } else if (wish->UserWishType == UserWishType::Train) {
            view = factory->CreateTrainRequestView(wish, parent, _gotoBubble.Get());
        }
    }
    if (view != nullptr) {
        _items.emplace_back(view);
    }
}

void ChatRequestsContent::DropGoneCards()
{
    _items.erase(std::remove_if(_items.begin(), _items.end(), [](const auto& view) { return !view; }), _items.end());
}

void ChatRequestsContent::UpdateMessagesView()
{
    DropGoneCards();
    ChatCardList::UpdateTimes(_viewFactory.Get(), _items);
    CheckThereIsNoRequests();
}

void ChatRequestsContent::OnItemRequestsUpdated()
{
    // The loop below dereferences each handle without a test, so handles of vanished cards have to
    // go first.
    DropGoneCards();
    for (auto view = _items.rbegin(); view != _items.rend(); ++view) {
        RequestViewFactory::UpdateRequestControllerComponent(**view);
    }
    CheckThereIsNoRequests();
    UpdateButton();
}

void ChatRequestsContent::CheckThereIsNoRequests()
{
    // Pruned here too, because a list of nothing but dead handles would not be empty and the label
    // would stay hidden.
    DropGoneCards();
    WindowLayout::SetActive(isEmptyLabel ? &isEmptyLabel->GetGameObject() : nullptr, _items.empty());
}

void ChatRequestsContent::UpdateTicketsCount()
{
    if (ButtonText* button = btnTicketRequest.Get(); button != nullptr && _ticketItem != nullptr) {
        const int count = Game::User != nullptr && Game::User->Items != nullptr
            ? Game::User->Items->GetCountFromAreaAndMain(_ticketItem->Id, false, Areas::FARM)
            : 0;
        // With three tickets held the button reads "3/1": held, then needed.
        button->SetText(std::to_string(count) + NEED_TICKET_COUNT);
    }
}

// Runs on the one-second timer and on data events. The free button is enabled at zero wait and
// shows a countdown before that. A ticket in hand hides the advert button. With 90 seconds left,
// no ticket and an advert ready, the free button is disabled and the advert one shown; at 0 the
// advert one goes.
void ChatRequestsContent::UpdateButton()
{
    const std::int64_t timeLeft = TimeLeft();
    if (ButtonText* button = btnFreeRequest.Get()) {
        if (timeLeft > 0) {
            button->SetText(_chatRequestLocalize + "\n" + TextFormatting::GetCharNumericTime(timeLeft, true, -1, true));
        } else {
            button->SetText(_chatRequestLocalize);
        }
        button->SetButtonEnabled(timeLeft == 0);
    }
    if (timeLeft == 0 && _isCanShowTimerEndOnce) {
        // The flag is lowered before Refresh, so one request click or advert leads to one redraw
        // here, not one each second while the wait stays at zero.
        _isCanShowTimerEndOnce = false;
        Refresh();
    }
    const bool tickets = HaveTickets();
    ShowRequestButton(btnTicketRequest.Get(), tickets);
    const bool advert = !tickets && timeLeft > 0 && IsChatAdvertAvailable();
    ShowRequestButton(btnAdvertisementRequest.Get(), advert);
    // Logged on the change from hidden to shown. Without _wasAdvert the log would get an entry on
    // each pass.
    if (advert && !_wasAdvert) {
        ServerLogs::OnAdvertSeen(AdvertisementId());
    }
    _wasAdvert = advert;
}

void ChatRequestsContent::OnFreeRequestClick()
{
    _isCanShowTimerEndOnce = true;
    ChatRequestItemWindow::OfFree();
}

void ChatRequestsContent::OnTicketRequestClick()
{
    // Tickets may have been spent since the button was last updated, so they are counted again at
    // the click.
    if (HaveTickets()) {
        ChatRequestItemWindow::OfTicket();
    }
}

void ChatRequestsContent::OnAdvertisementRequestClick()
{
    ::AdvertisingController* adverts = Game::AdvertisingController();
    if (adverts == nullptr) {
        return;
    }
    // The advert and the server's answer may outlast this tab, so the callbacks hold a handle and
    // not this.
    engine::Handle<ChatRequestsContent> self(this);
    adverts->ShowAdvertising(AdvertisementId(), [self](const AdOptions& options) {
        QueryManager* queries = Game::Network != nullptr ? Game::Network->QueryManager.get() : nullptr;
        if (queries == nullptr) {
            return;
        }
        queries->RequestPromise(std::make_shared<CommunityRequestSpeedUp>(&options), true)
            .Then([self](const std::shared_ptr<BaseApiResponse>& answer) {
                // The answer is applied before the tab is looked up, so the player's data is
                // updated even if the chat was closed meanwhile. The request window opens just
                // when the tab is still there.
                if (answer != nullptr && Game::ServerDataUpdater != nullptr) {
                    Game::ServerDataUpdater->Update(*answer);
                }
                if (ChatRequestsContent* tab = self.Get()) {
                    tab->_isCanShowTimerEndOnce = true;
                    ChatRequestItemWindow::OfFree();
                    tab->UpdateButton();
                }
            })
            .Catch([](const std::exception_ptr&) {});
    }, [] {});
}

void ChatRequestsContent::Clear() { ChatCardList::Destroy(_items); }

void ChatRequestsContent::ScrollToBottom() { ChatCardList::ScrollToBottomAfter(scroll, SCROLL_TO_BOTTOM_DELAY); }

void ChatRequestsContent::ScrollToPreviousPosition() { ChatCardList::RestorePosition(scroll.Get(), _lastVerticalPosFromTop); }

void ChatRequestsContent::OnDestroy()
{
    _subscriptions.Dispose();
    // Stored in the static field so that the next tab made can return to the same place.
    _lastVerticalPosFromTop = ChatCardList::DistanceFromTop(scroll.Get(), _lastVerticalPosFromTop);
}
