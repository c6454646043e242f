/*
 * Runs the chat screen: a tab bar, one content node per tab and the alarm marks on the tabs.
 * OnAwake finds the parts by name, Init then wires them to the player's community and opens the
 * tab last used, and from there a tab change hides all contents and lets one Show method turn on
 * what it needs. Chat events recheck the alarms, whichever tab is open. The community is captured
 * in Init; when the player's community becomes a different one, the screen closes and opens anew
 * instead of rewiring itself.
 */
#include "UI/Screens/Chat/ChatScreen.h"

#include "Core/GameTime.h"
#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/TabPanel.h"
#include "UI/HUD/ChatAlarmController.h"
#include "UI/HUD/HUD.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Chat/ChatJournalContent.h"
#include "UI/Screens/Chat/ChatMessagesContent.h"
#include "UI/Screens/Chat/ChatMyNoticeContent.h"
#include "UI/Screens/Chat/ChatRequestsContent.h"
#include "UI/Screens/Chat/ChatNotificationsContent.h"
#include "UI/Screens/Chat/ChatScreenLayout.h"
#include "UI/Screens/Chat/ChatUserGotoBubble.h"
#include "UI/Screens/Chat/MessageViewFactory.h"
#include "UI/Screens/Chat/NewMessageView.h"
#include "UI/Screens/Chat/NotificationViewFactory.h"
#include "UI/Screens/Chat/RequestViewFactory.h"
#include "UI/Screens/Community/CommunityEmblemView.h"
#include "UI/Screens/Community/CommunityWindow.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Chat/CommunityInvite.h"
#include "User/Chat/CommunityNotice.h"
#include "User/Chat/CommunityNotification.h"
#include "User/Chat/CommunityRequest.h"
#include "User/Chat/UserChat.h"
#include "User/Communities/UserCommunities.h"
#include "User/Communities/CommunityParticipant.h"
#include "User/Communities/UserCommunity.h"
#include "User/GlobalRacing/UserGlobalRacing.h"
#include "User/Racing/RacingCommunity.h"
#include "User/UserData.h"
#include "Utils/Gestures/IPointerInput.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <algorithm>

namespace {

void Show(const engine::Handle<engine::GameObject>& node, bool shown) { WindowLayout::SetActive(node.Get(), shown); }

void ShowText(const engine::Handle<engine::Text>& text, bool shown)
{
    WindowLayout::SetActive(text ? &text->GetGameObject() : nullptr, shown);
}

// A missing component gives an empty handle, so _contents can be filled without testing each tab.
engine::Handle<engine::GameObject> NodeOf(engine::Component* component)
{
    return engine::Handle<engine::GameObject>(component != nullptr ? &component->GetGameObject() : nullptr);
}

} // namespace

ChatScreen* ChatScreen::Of()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows) : nullptr;
}

ChatScreen* ChatScreen::Of(WindowsController& windows)
{
    // Init works on handles that OnAwake fills, so OnAwake has to have run by the time this
    // callback is called.
    return windows.ScreenChange<ChatScreen>(false, [](ChatScreen& screen) { screen.Init(); }, true);
}

std::shared_ptr<UserChat> ChatScreen::Chat() { return Game::User != nullptr ? Game::User->Chat : nullptr; }

// Reads the player's current community, which may differ from the Community field captured in
// Init; OnCommunityUpdate lives on that difference.
std::shared_ptr<UserCommunity> ChatScreen::PlayersCommunity()
{
    const UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr;
    return communities != nullptr ? communities->Community() : nullptr;
}

void ChatScreen::OnAwake()
{
    ScaleOnAppear = false;
    engine::GameObject& root = GetGameObject();
    ChatScreenLayout::Attach(root);
    inactiveTabPanel = ChatScreenLayout::InactiveTabBar(root);
    messagesAlarm = WindowLayout::Node(root, "messagesAlarm");
    noticesAlarm = WindowLayout::Node(root, "noticesAlarm");
    itemRequestsAlarm = WindowLayout::Node(root, "itemRequestsAlarm");
    notificationsAlarm = WindowLayout::Node(root, "notificationsAlarm");
    loneTitle = WindowLayout::TextAt(root, "loneTitle");
    loneDescription = WindowLayout::TextAt(root, "loneDescription");
    communityContent = WindowLayout::Node(root, "communityContent");
    communityName = WindowLayout::TextAt(root, "communityName");
    emblemView = CommunityEmblemView::On(WindowLayout::Node(root, "emblemView"));
    emblemButton = WindowLayout::BasicButtonAt(root, "emblemButton");
    if (engine::GameObject* node = WindowLayout::Node(root, "chatMyNoticesContent")) {
        chatMyNoticesContent = node->GetComponent<ChatMyNoticeContent>();
        if (ChatMyNoticeContent* notices = chatMyNoticesContent.Get()) {
            // The notices tab gets a pointer back to this screen.
            notices->window = this;
        }
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "chatRequestsContent")) {
        chatRequestsContent = node->GetComponent<ChatRequestsContent>();
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "chatMessagesContent")) {
        chatMessagesContent = node->GetComponent<ChatMessagesContent>();
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "chatJournalContent")) {
        chatJournalContent = node->GetComponent<ChatJournalContent>();
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "chatNotificationsContent")) {
        chatNotificationsContent = node->GetComponent<ChatNotificationsContent>();
    }
    if (engine::GameObject* node = WindowLayout::Node(root, "gotoBubble")) {
        gotoBubble = node->GetComponent<ChatUserGotoBubble>();
    }
    // Comes after the messages tab is found, since an input view made here is handed that tab. A
    // component already on the node is used as it is.
    if (engine::GameObject* node = WindowLayout::Node(root, "NewMessageView")) {
        newMessageView = node->GetComponent<NewMessageView>();
        if (!newMessageView) {
            newMessageView = NewMessageView::On(node, chatMessagesContent.Get());
        }
    }
    // Tells the messages tab which node holds the input, unless it already has one.
    if (chatMessagesContent && newMessageView && !chatMessagesContent->newMessageView) {
        chatMessagesContent->newMessageView = &newMessageView->GetGameObject();
    }
}

void ChatScreen::Init()
{
    Community = PlayersCommunity();
    engine::GameObject& root = GetGameObject();
    _messageViewFactory = root.GetComponent<MessageViewFactory>();
    _notificationViewFactory = root.GetComponent<NotificationViewFactory>();
    _requestViewFactory = root.GetComponent<RequestViewFactory>();
    if (MessageViewFactory* factory = _messageViewFactory.Get()) {
        factory->Init();
    }
    if (NotificationViewFactory* factory = _notificationViewFactory.Get()) {
        factory->Init();
    }
    if (RequestViewFactory* factory = _requestViewFactory.Get()) {
        factory->Init();
    }
    // HideAllContents walks this list, so a new tab's content must be added here or it would stay
    // visible under the others. The order has no effect.
    _contents = {NodeOf(chatMessagesContent.Get()), NodeOf(chatMyNoticesContent.Get()), NodeOf(chatJournalContent.Get()),
        NodeOf(chatRequestsContent.Get()), NodeOf(chatNotificationsContent.Get())};
    // Clearing first keeps a repeated Init from handling one click twice.
    _clicks.Clear();
    // A tap beside the panel closes it too, but nothing shows a player that.
    if (BasicButton* close = WindowLayout::BasicButtonAt(GetGameObject(), "closeButton")) {
        _clicks.Add(close->onClick().Subscribe([this](engine::Unit) { Close(); }));
    }
    if (TabPanel* tabs = inactiveTabPanel.Get()) {
        for (int i = 0; i < static_cast<int>(tabs->buttons.size()); ++i) {
            if (ButtonTextIcon* button = tabs->buttons[static_cast<std::size_t>(i)].Get()) {
                // The button's place in the bar is its bookmark number, captured by value for each
                // button. The bar's order must therefore match the BM_ constants that ShowTab
                // switches on.
                _clicks.Add(button->onClick().Subscribe([this, i](engine::Unit) { OnBookmarkClick(i); }));
            }
        }
    }
    if (Community != nullptr) {
        WindowLayout::SetText(communityName, Community->Name);
        if (CommunityEmblemView* emblem = emblemView.Get()) {
            emblem->Init(&Community->Emblem);
        }
        if (BasicButton* button = emblemButton.Get()) {
            _clicks.Add(button->onClick().Subscribe([this](engine::Unit) { OnEmblemClick(); }));
        }
    }
    SubscribeAlarms();
    // The events tell of changes from now on, so the marks are set once by hand for what was
    // already waiting.
    CheckMessagesAlarm();
    CheckNoticesAlarm();
    CheckItemRequestsAlarm();
    CheckNotificationsAlarm();
    // Close writes the current tab into START_BOOKMARK, so the screen opens again where it was
    // left.
    ChangeBookmark(START_BOOKMARK);
    // The old subscription is ended before the field is reused, and the new one is made after the
    // first tab is drawn.
    _communityUpdated.Dispose();
    if (UserCommunities* communities = Game::User != nullptr ? Game::User->Communities.get() : nullptr) {
        _communityUpdated = communities->Updated.Subscribe([this] { OnCommunityUpdate(); });
    }
}

void ChatScreen::SubscribeAlarms()
{
    // Starting from none makes the call repeatable: handlers and the wishes listener are not added
    // twice.
    UnsubscribeAlarms();
    if (const auto chat = Chat()) {
        _alarms.Add(chat->OnNewMessageReceived.Subscribe([this](const auto&) { CheckMessagesAlarm(); }));
        for (engine::Event<>* event : {&chat->OnNewCommunityItemRequest, &chat->OnCommunityItemRequestsUpdated}) {
            _alarms.Add(event->Subscribe([this] { CheckItemRequestsAlarm(); }));
        }
        _alarms.Add(chat->OnNewCommunityRequest.Subscribe([this](const auto&) { CheckNoticesAlarm(); }));
        _alarms.Add(chat->OnNewCommunityInvite.Subscribe([this](const auto&) { CheckNoticesAlarm(); }));
        // One notification can matter to two tabs: notifications list them all, while notices take
        // in the help tasks that name the player.
        _alarms.Add(chat->OnNewNotificationReceived.Subscribe([this](const auto&) {
            CheckNotificationsAlarm();
            CheckNoticesAlarm();
        }));
    }
    if (EventController::Instance() != nullptr) {
        EventController::AddListener(WishesListener());
        _listensToWishes = true;
    }
}

// Reached from SubscribeAlarms, Close and OnDestroy, often more than once for one screen. The
// _listensToWishes flag makes the listener's removal happen just once for each time it was added.
void ChatScreen::UnsubscribeAlarms()
{
    _alarms.Clear();
    if (_listensToWishes && EventController::Instance() != nullptr) {
        EventController::RemoveListener(WishesListener());
    }
    _listensToWishes = false;
}

// Adding and removing both build the listener here, so they name the same object and method.
EventController::EventDelegate<GameEvents::UsersWishesUpdated> ChatScreen::WishesListener()
{
    return {this, &ChatScreen::OnWishesUpdated};
}

// Opens a tab from code: it also moves the bar's own selection, but plays no sound and does none
// of the work for leaving a tab. OnBookmarkClick is the path for a player's tap.
void ChatScreen::ChangeBookmark(int bookmark)
{
    _currentBookmark = bookmark;
    HideAllContents();
    ShowTab(bookmark);
    if (TabPanel* tabs = inactiveTabPanel.Get()) {
        tabs->Set(bookmark);
    }
}

void ChatScreen::OnBookmarkClick(int bookmark)
{
    // A tap on the open tab does nothing, so its content is not built again.
    if (bookmark == _currentBookmark) {
        return;
    }
    const auto chat = Chat();
    // Settles the tab being left, so _currentBookmark must still hold the old value here. The view
    // time is saved before the alarm is checked, so the check counts from the moment of leaving,
    // not from when the tab was opened.
    switch (_currentBookmark) {
    case BM_MESSAGES: CheckMessagesAlarm(); break;
    case BM_MY_NOTICES:
        if (chat != nullptr) {
            chat->SaveChatNoticesViewTime();
        }
        CheckNoticesAlarm();
        break;
    case BM_ITEM_REQUESTS:
        if (chat != nullptr) {
            chat->SaveChatItemRequestsViewTime();
        }
        CheckItemRequestsAlarm();
        break;
    case BM_NOTIFICATIONS:
        if (chat != nullptr) {
            chat->SaveChatNotificationsViewTime();
        }
        CheckNotificationsAlarm();
        break;
    default: break;
    }
    _currentBookmark = bookmark;
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickBookmark();
    }
    HideAllContents();
    ShowTab(bookmark);
}

void ChatScreen::ShowTab(int bookmark)
{
    switch (bookmark) {
    case BM_MESSAGES: ShowChat(); break;
    case BM_MY_NOTICES: ShowMyNotices(); break;
    case BM_JOURNAL: ShowJournal(); break;
    case BM_ITEM_REQUESTS: ShowRequests(); break;
    case BM_NOTIFICATIONS: ShowNotifications(); break;
    default: break;
    }
}

// Brings the screen to a blank state. The Show methods rely on it: some of them turn the lone
// texts on but never off, so calling one without this first could leave another tab's texts on
// screen.
void ChatScreen::HideAllContents()
{
    ShowText(loneTitle, false);
    ShowText(loneDescription, false);
    Show(communityContent, false);
    for (const engine::Handle<engine::GameObject>& content : _contents) {
        Show(content, false);
    }
}

void ChatScreen::ShowChat()
{
    Show(communityContent, IsInCommunity());
    if (!IsInCommunity()) {
        WindowLayout::SetText(loneTitle, Utils::Localize("community"));
        ShowText(loneTitle, true);
    }
    if (ChatMessagesContent* messages = chatMessagesContent.Get()) {
        messages->GetGameObject().SetActive(true);
        // Outside a community the tab is still shown, but is given no chat.
        messages->Init(IsInCommunity() ? Chat() : nullptr, _messageViewFactory.Get(), gotoBubble.Get());
    }
    CheckMessagesAlarm();
}

// Works without a community too, since invites reach a player who has none. With no notices the
// content stays hidden and the "empty" text stands in its place.
void ChatScreen::ShowMyNotices()
{
    Show(communityContent, IsInCommunity());
    ShowText(loneTitle, !IsInCommunity());
    WindowLayout::SetText(loneTitle, Utils::Localize("chat_notice_title"));
    WindowLayout::SetText(loneDescription, Utils::Localize("chat_notice_empty"));
    const auto chat = Chat();
    if (chat != nullptr) {
        chat->SaveChatNoticesViewTime();
    }
    ChatMyNoticeContent* notices = chatMyNoticesContent.Get();
    // Asks for the same list the alarm and tab are about before turning the tab on; a missing
    // component counts as having nothing to show.
    const bool any = notices != nullptr && !GetAllNotices().empty();
    if (any) {
        notices->GetGameObject().SetActive(true);
        notices->Init(chat, _notificationViewFactory.Get(), gotoBubble.Get());
        notices->Refresh();
    }
    ShowText(loneDescription, !any);
    CheckNoticesAlarm();
}

void ChatScreen::ShowJournal()
{
    Show(communityContent, IsInCommunity());
    if (!IsInCommunity()) {
        WindowLayout::SetText(loneTitle, Utils::Localize("chat_protocol_title"));
        ShowText(loneTitle, true);
    }
    const auto race = Game::User != nullptr && Game::User->GlobalRacing != nullptr
        ? Game::User->GlobalRacing->MyRacingCommunity()
        : nullptr;
    std::string description;
    // The first condition that holds picks the text. Membership is tested first because a later
    // branch reads Community, and the null test on the race stands before the reads of its fields.
    if (!IsInCommunity()) {
        description = "chat_protocol_is_empty_community";
    } else if (race == nullptr || race->EndTime < GameTime::Now()) {
        description = "chat_protocol_is_not_started";
    } else if (!race->IsInitialized()) {
        description = "chat_protocol_is_not_participate";
    } else if (!Community->IsProtocol()) {
        description = "chat_protocol_is_off";
    }
    // With no reason found, the text is set empty instead of looking up an empty key.
    WindowLayout::SetText(loneDescription, description.empty() ? std::string() : Utils::Localize(description));
    // The journal needs a race, a community and its protocol switched on. The description is shown
    // exactly when the journal is not, so a text picked above may be set yet stay hidden.
    const bool showJournal = race != nullptr && IsInCommunity() && Community->IsProtocol();
    ShowText(loneDescription, !showJournal);
    if (ChatJournalContent* journal = chatJournalContent.Get()) {
        journal->GetGameObject().SetActive(showJournal);
        if (showJournal) {
            journal->Init(gotoBubble.Get());
            journal->Refresh();
        }
    }
}

void ChatScreen::ShowRequests()
{
    if (const auto chat = Chat()) {
        chat->SaveChatItemRequestsViewTime();
    }
    if (IsInCommunity()) {
        Show(communityContent, true);
        if (ChatRequestsContent* requests = chatRequestsContent.Get()) {
            requests->GetGameObject().SetActive(true);
            // Init does its work on the first visit and returns at once on later ones; Refresh
            // then adds what has come in since.
            requests->Init(Chat(), _requestViewFactory.Get(), gotoBubble.Get());
            requests->Refresh();
        }
    } else {
        WindowLayout::SetText(loneTitle, Utils::Localize("chat_item_requests_title"));
        WindowLayout::SetText(loneDescription, Utils::Localize("chat_item_requests_is_empty_community"));
        ShowText(loneTitle, true);
        ShowText(loneDescription, true);
    }
    CheckItemRequestsAlarm();
}

void ChatScreen::ShowNotifications()
{
    Show(communityContent, IsInCommunity());
    ShowText(loneTitle, !IsInCommunity());
    ShowText(loneDescription, !IsInCommunity());
    const auto chat = Chat();
    if (chat != nullptr) {
        // Saved before CheckNotificationsAlarm at the end, which asks for the count of new
        // notifications.
        chat->SaveChatNotificationsViewTime();
    }
    if (IsInCommunity()) {
        if (ChatNotificationsContent* notifications = chatNotificationsContent.Get()) {
            notifications->GetGameObject().SetActive(true);
            notifications->Init(chat, _notificationViewFactory.Get(), gotoBubble.Get());
            notifications->Refresh();
        }
    } else {
        WindowLayout::SetText(loneTitle, Utils::Localize("chat_notifications_title"));
        WindowLayout::SetText(loneDescription, Utils::Localize("chat_notifications_empty"));
    }
    CheckNotificationsAlarm();
}

void ChatScreen::CheckMessagesAlarm()
{
    const auto chat = Chat();
    Show(messagesAlarm, IsInCommunity() && chat != nullptr && chat->GetNewMessagesCount() > 0);
}

// Invites, requests and notices light this mark even without a community, while notifications need
// one. A player in no community with one new invite gets the mark; with two new notifications and
// nothing else, no mark.
void ChatScreen::CheckNoticesAlarm()
{
    const auto chat = Chat();
    const bool lit = chat != nullptr
        && (chat->GetNewInvitesCount() > 0 || chat->GetNewRequestsCount() > 0 || chat->GetNewNoticesCount() > 0
            || (IsInCommunity() && chat->GetNewNotificationsCount(true) > 0));
    Show(noticesAlarm, lit);
}

// Any one of four reasons is enough: new wishes, someone having put into the player's request, new
// item requests, or a request of the player's ready to take. Without a community the mark is off
// whatever the counts are.
void ChatScreen::CheckItemRequestsAlarm()
{
    const auto chat = Chat();
    const bool lit = IsInCommunity() && chat != nullptr
        && (chat->GetNewWishesCount(true, false) > 0 || chat->SomeonePutToMyItemRequest
            || chat->GetNewItemRequestsCount() > 0 || chat->CanTakeMyRequest());
    Show(itemRequestsAlarm, lit);
}

void ChatScreen::CheckNotificationsAlarm()
{
    const auto chat = Chat();
    Show(notificationsAlarm, IsInCommunity() && chat != nullptr && chat->GetNewNotificationsCount(false) > 0);
}

std::vector<std::shared_ptr<CommunityNotification>> ChatScreen::GetAllNotifications() const
{
    const auto chat = Chat();
    if (chat == nullptr) {
        return {};
    }
    // A copy is sorted, so the chat's own list keeps its order. The stable sort leaves messages of
    // equal time as they were.
    auto all = chat->AllNotification;
    std::stable_sort(all.begin(), all.end(), [](const auto& x, const auto& y) { return UserChat::MessageTimeComparer(*x, *y) < 0; });
    return all;
}

// Gathers from four sources: join requests, invites, notices and the help-task notifications that
// name the player. Though const, it is not free of side effects: it writes community data into the
// chat's own invite objects.
std::vector<std::shared_ptr<UserCommonMessage>> ChatScreen::GetAllNotices() const
{
    const auto chat = Chat();
    if (chat == nullptr) {
        return {};
    }
    std::vector<std::shared_ptr<UserCommonMessage>> all;
    if (Community != nullptr) {
        const std::shared_ptr<CommunityParticipant> me = Community->GetMe();
        // Join requests are listed just for a member who may answer them.
        if (me != nullptr && me->CanAnswerInvites()) {
            all.insert(all.end(), chat->Requests.begin(), chat->Requests.end());
        }
    }
    for (const auto& invite : chat->AllInvites) {
        const std::shared_ptr<CommunityNotice> notice = invite != nullptr ? chat->GetNoticeByCommunityId(invite->CommunityId) : nullptr;
        // An invite is listed when the chat holds a notice with that community's data, which is
        // copied to the invite first. One without such data is left out, so the list can be
        // shorter than the chat's invites.
        if (notice != nullptr && notice->Community.has_value()) {
            invite->SetCommunityBySearch(*notice->Community);
            all.push_back(invite);
        }
    }
    all.insert(all.end(), chat->AllNotice.begin(), chat->AllNotice.end());
    const std::string uid = Game::User != nullptr ? Game::User->Uid() : std::string();
    for (const auto& notification : chat->AllNotification) {
        if (notification != nullptr && CommunityNotification::IsHelpTask(notification->type)
            && std::find(notification->Friends.begin(), notification->Friends.end(), uid) != notification->Friends.end()) {
            all.push_back(notification);
        }
    }
    // Oldest first, with equal times in the order gathered. An invite at 5, a notice at 3 and a
    // notification at 5 come out as notice, invite, notification.
    std::stable_sort(all.begin(), all.end(), [](const auto& x, const auto& y) { return x->Time() < y->Time(); });
    return all;
}

// Alarm handlers go first, so no chat event touches the marks while the screen closes. The tab is
// remembered for the next opening, and the messages tab and input are told before the base class
// closes the window.
void ChatScreen::Close()
{
    UnsubscribeAlarms();
    START_BOOKMARK = _currentBookmark;
    if (ChatMessagesContent* messages = chatMessagesContent.Get()) {
        messages->OnCloseChat();
    }
    if (NewMessageView* input = newMessageView.Get()) {
        input->OnCloseChat();
    }
    AbstractWindow::Close();
    // Reading here may have changed what the HUD's chat button has to signal, so its alarm is
    // checked again.
    if (HUD* hud = Game::HUD.Get(); hud != nullptr && hud->Content) {
        if (engine::GameObject* button = hud->Content->chatButton.Get()) {
            if (auto* alarm = button->GetComponent<ChatAlarmController>()) {
                alarm->CheckAlarm();
            }
        }
    }
}

void ChatScreen::OnEmblemClick()
{
    CommunityWindow::Of(true);
    Close();
}

void ChatScreen::OnCommunityUpdate()
{
    // Updated also fires for changes within the same community. The pointers differ when the
    // player joins, leaves or switches, with null standing for no community.
    if (PlayersCommunity() == Community) {
        return;
    }
    // This screen is done with the community either way; the new one listens for itself.
    _communityUpdated.Dispose();
    // Taken before Close, while this window's Controller can still be read; the reopening below
    // needs it.
    WindowsController* windows = Controller ? Controller.Get() : Game::Windows();
    Close();
    if (windows != nullptr) {
        Of(*windows);
    }
}

void ChatScreen::OnUsersWishesUpdated()
{
    if (ChatRequestsContent* requests = chatRequestsContent.Get()) {
        // Refresh adds cards but does not take away those of wishes that are gone, so the list is
        // cleared first.
        requests->Clear();
        // Redrawn at once just when the tab is on screen. Otherwise ShowRequests refreshes it on
        // the next visit. Outside a community the bookmark can be current while the content is
        // hidden, hence the second test.
        if (_currentBookmark == BM_ITEM_REQUESTS && requests->GetGameObject().ActiveSelf()) {
            requests->Refresh();
        }
    }
    CheckItemRequestsAlarm();
}

void ChatScreen::Update()
{
    AbstractWindow::Update();
    // Tested after the base update, and keeps a tap during closing from calling Close again.
    if (WasClose() || IsClosing()) {
        return;
    }
    const IPointerInput& pointer = Util::Input();
    // Closing takes a press and a release that are both off the UI. A press on the panel dragged
    // outside does not close the screen, nor does a press outside released on the panel.
    if (pointer.PrimaryButtonWentDown() && !Util::IsPointerOverUIObject()) {
        _clickedInRightZone = true;
    }
    if (pointer.PrimaryButtonWentUp()) {
        const bool close = _clickedInRightZone && !Util::IsPointerOverUIObject();
        // Lowered on each release, so a press is not carried over to the next tap.
        _clickedInRightZone = false;
        if (close) {
            Close();
        }
    }
}

void ChatScreen::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundShopOpen();
    }
}

void ChatScreen::OnHidePlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundShopHide();
    }
}

void ChatScreen::OnDestroy()
{
    // The screen may be destroyed without Close, and the handlers capture this, so the alarms,
    // clicks and community subscription are ended here as well.
    UnsubscribeAlarms();
    _clicks.Dispose();
    _communityUpdated.Dispose();
    AbstractWindow::OnDestroy();
}
