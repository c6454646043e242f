/*
 * Turns the chat screen's bare node tree into a working screen: nodes are looked up by name, given
 * their components, and the parts found are stored in those components' fields. Attach does this
 * for the five tab contents, the goto bubble, the view factories and the labels, while the two tab
 * bars are built apart from it by InactiveTabBar. A node that isn't found is passed over, so its
 * part of the screen stays unset and the rest is still built. Components already present are left
 * as they are, which keeps a repeated Attach from doubling them.
 */
#include "UI/Screens/Chat/ChatScreenLayout.h"

#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/TabPanel.h"
#include "UI/General/ScrollViewDynamic.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Chat/ChatJournalContent.h"
#include "UI/Screens/Chat/ChatJournalItemView.h"
#include "UI/Screens/Chat/ChatMessageViewType.h"
#include "UI/Screens/Chat/ChatMessagesContent.h"
#include "UI/Screens/Chat/ChatMyNoticeContent.h"
#include "UI/Screens/Chat/ChatNotificationsContent.h"
#include "UI/Screens/Chat/ChatRequestsContent.h"
#include "UI/Screens/Chat/ChatUserGotoBubble.h"
#include "UI/Screens/Chat/MessageViewFactory.h"
#include "UI/Screens/Chat/MessageViewLayout.h"
#include "UI/Screens/Chat/NotificationViewFactory.h"
#include "UI/Screens/Chat/RequestViewFactory.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "Utils/Utils.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SpriteStandIn.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

// Gap between neighbouring cards in every list ChatListAt builds. Three cards 100 high make a
// content of 3 * 100 + 2 * 8 = 316.
constexpr float CHAT_LIST_SPACING = 8;

// A list laid out downwards from the top of the node's "content" child.
template <typename Scroll>
Scroll* ChatListAt(engine::GameObject& owner, const char* name)
{
    // Null goes back to the caller when the node is missing, so whoever reads the result further
    // has to check it first.
    engine::GameObject* node = WindowLayout::Node(owner, name);
    if (node == nullptr) {
        return nullptr;
    }
    // A node that already carries the scroll is returned untouched. The steps below add a mask, a
    // layout and a fitter, and a second run would add them twice.
    if (auto* existing = node->GetComponent<Scroll>()) {
        return existing;
    }
    auto& scroll = node->AddComponent<Scroll>();
    scroll.SetHorizontal(false);
    scroll.SetMovementType(engine::ScrollRect::MovementType::Clamped);
    scroll.SetInertia(false);
    // The node is its own viewport, so the rectangle that clips the cards is the one the layout
    // gave the node.
    scroll.SetViewport(&engine::RectTransform::Ensure(*node));
    // Cards scrolled past the list's edges would lie over the header and the tab's buttons.
    node->AddComponent<engine::RectMask2D>();
    // A "content" child that came with the layout is reused; otherwise an empty one is made, so
    // the scroll ends up with a content either way.
    engine::GameObject* content = WindowLayout::Node(*node, "content");
    if (content == nullptr) {
        content = &engine::GameObject::Create("content", node);
    }
    engine::RectTransform& rect = engine::RectTransform::Ensure(*content);
    // Both anchors lie on the viewport's top edge, one at each corner, and the size delta is zero,
    // so the content is as wide as the viewport. With the pivot at the top centre, added height
    // grows downwards and the first card keeps its place.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5f, 1});
    rect.SetSizeDelta({0, 0});
    rect.SetAnchoredPosition({0, 0});
    auto& layout = content->AddComponent<engine::VerticalLayoutGroup>();
    layout.SetSpacing(CHAT_LIST_SPACING);
    // Cards keep the heights they set themselves: the layout only stacks them and neither resizes
    // them nor spreads them over spare room.
    layout.SetChildControlHeight(false);
    layout.SetChildForceExpandHeight(false);
    // The content's height follows the sum of its cards and gaps. Without this it would stay at
    // the zero height set above and there would be nothing to scroll.
    content->AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll.SetContent(&rect);
    return &scroll;
}

// The view type is a template argument so that each instance is a plain function of the root
// alone, which can be handed to WindowTemplates::Load as it is.
template <ChatMessageViewType Type>
void AttachChatView(engine::GameObject& root)
{
    MessageViewLayout::Attach(root, Type);
}

// Loads the template called name from under VIEWS and has its root fitted out for Type. The result
// is an optional, so a factory's template field can be left empty.
template <ChatMessageViewType Type>
std::optional<engine::Template> ChatViewTemplate(const char* name)
{
    return WindowTemplates::Load(std::string(ChatScreenLayout::VIEWS) + name, &AttachChatView<Type>);
}

// Like the other tab functions below, it stops when the node is missing or already has its content
// component, so fields filled by an earlier call are not overwritten.
void AttachChatMessages(engine::GameObject& root)
{
    engine::GameObject* node = WindowLayout::Node(root, "chatMessagesContent");
    if (node == nullptr || node->GetComponent<ChatMessagesContent>() != nullptr) {
        return;
    }
    // The fields are filled only after AddComponent has returned, so nothing the component runs
    // while being added can count on them.
    auto& messages = node->AddComponent<ChatMessagesContent>();
    if (ScrollViewDynamic* scroll = ChatListAt<ScrollViewDynamic>(*node, "scroll")) {
        messages.scroll = scroll;
        // The content is taken from the scroll itself, so chatContent and the list always name the
        // same rectangle; with no scroll neither is set.
        messages.chatContent = scroll->Content();
    }
    if (engine::GameObject* pinned = WindowLayout::Node(*node, "pinned")) {
        // The pinned message hangs from the list's top edge, in the room the list's viewport leaves it.
        auto& layout = pinned->AddComponent<engine::VerticalLayoutGroup>();
        layout.SetChildControlHeight(false);
        layout.SetChildForceExpandHeight(false);
        // The container takes the height of the message pinned in it and shrinks away when it
        // holds none.
        pinned->AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
        messages.pinnedMessageContainer = &engine::RectTransform::Ensure(*pinned);
    }
    messages.lastMsgContainer = WindowLayout::Node(*node, "lastMsgContainer");
    messages.btnScrollDown = MessageViewLayout::LabelledButtonAt(*node, "btnScrollDown");
}

void AttachChatJournal(engine::GameObject& root)
{
    engine::GameObject* node = WindowLayout::Node(root, "chatJournalContent");
    if (node == nullptr || node->GetComponent<ChatJournalContent>() != nullptr) {
        return;
    }
    auto& journal = node->AddComponent<ChatJournalContent>();
    journal.scroll = ChatListAt<engine::ScrollRect>(*node, "scroll");
    journal.startNameText = WindowLayout::TextAt(*node, "startNameText");
    journal.txt_player = WindowLayout::TextAt(*node, "txt_player");
    journal.btn_removed = MessageViewLayout::LabelledButtonAt(*node, "btn_removed");
    journal.btn_info = WindowLayout::BasicButtonAt(*node, "btn_info");
    // The journal keeps one item template of its own instead of using a factory on the root; the
    // callback fits the item's view onto the loaded template.
    journal.itemTemplate = WindowTemplates::Load(std::string(ChatScreenLayout::VIEWS) + "JournalItem",
        [](engine::GameObject& item) { ChatJournalItemView::Attach(item); });
}

void AttachChatNotifications(engine::GameObject& root)
{
    engine::GameObject* node = WindowLayout::Node(root, "chatNotificationsContent");
    if (node == nullptr || node->GetComponent<ChatNotificationsContent>() != nullptr) {
        return;
    }
    auto& notifications = node->AddComponent<ChatNotificationsContent>();
    notifications.scroll = ChatListAt<engine::ScrollRect>(*node, "scroll");
    notifications.notificationLabel = WindowLayout::TextAt(*node, "notificationLabel");
    notifications.disabledLabel = WindowLayout::TextAt(*node, "disabledLabel");
    notifications.isEmptyLabel = WindowLayout::TextAt(*node, "isEmptyLabel");
    notifications.lever = WindowLayout::BasicButtonAt(*node, "lever");
    // The lever's two pictures are looked up beneath the lever, not beneath the tab, so they can
    // only be found once the lever itself is there.
    if (engine::GameObject* lever = notifications.lever ? &notifications.lever->GetGameObject() : nullptr) {
        notifications.leverOn = WindowLayout::Node(*lever, "leverOn");
        notifications.leverOff = WindowLayout::Node(*lever, "leverOff");
    }
}

void AttachChatNotices(engine::GameObject& root)
{
    engine::GameObject* node = WindowLayout::Node(root, "chatMyNoticesContent");
    if (node == nullptr || node->GetComponent<ChatMyNoticeContent>() != nullptr) {
        return;
    }
    auto& notices = node->AddComponent<ChatMyNoticeContent>();
    notices.titleText = WindowLayout::TextAt(*node, "titleText");
    notices.scroll = ChatListAt<engine::ScrollRect>(*node, "scroll");
}

void AttachChatRequests(engine::GameObject& root)
{
    engine::GameObject* node = WindowLayout::Node(root, "chatRequestsContent");
    if (node == nullptr || node->GetComponent<ChatRequestsContent>() != nullptr) {
        return;
    }
    auto& requests = node->AddComponent<ChatRequestsContent>();
    requests.scroll = ChatListAt<engine::ScrollRect>(*node, "scroll");
    // This content field is a game object while the scroll gives a rectangle, and the scroll may
    // be null, hence the step by step lookup.
    if (engine::RectTransform* content = requests.scroll ? requests.scroll->Content() : nullptr) {
        requests.content = &content->GetGameObject();
    }
    requests.isEmptyLabel = WindowLayout::TextAt(*node, "isEmptyLabel");
    requests.btnFreeRequest = MessageViewLayout::LabelledButtonAt(*node, "btnFreeRequest");
    requests.btnTicketRequest = MessageViewLayout::LabelledButtonAt(*node, "btnTicketRequest");
    requests.btnAdvertisementRequest = MessageViewLayout::LabelledButtonAt(*node, "btnAdvertisementRequest");
}

// The tabs' and the input's buttons carry the player's language.
void ChatLabel(engine::GameObject* button, const std::string& key)
{
    // The label is the button's child named "text". Callers pass the result of a lookup straight
    // in, so a null button, a missing child or a child without a Text simply leaves nothing
    // labelled. The text is looked up once, in the language in force at the call.
    engine::GameObject* label = button != nullptr ? button->Find("text") : nullptr;
    if (engine::Text* text = label != nullptr ? label->GetComponent<engine::Text>() : nullptr) {
        text->SetText(Utils::Localize(key));
    }
}

// Makes every child of the node a tab button of one panel, in child order, so a button's place in
// the panel is the same index LabelTabs counts for that child. It adds the panel without looking
// for an existing one; InactiveTabBar makes that check before calling.
TabPanel& TabBarOf(engine::GameObject& tabs, bool onlyChosen)
{
    auto& panel = tabs.AddComponent<TabPanel>();
    for (engine::GameObject* node : tabs.Children()) {
        ButtonTextIcon* tab = WindowLayout::IconButtonAt(*node, node->Name());
        // A press tints a tab over its own colours, so its title stays readable.
        tab->ColorMultiply = true;
        panel.buttons.emplace_back(tab);
    }
    // Its buttons came after its awakening.
    panel.activateOnlyChosen = onlyChosen;
    panel.Init();
    return panel;
}

void AttachChatLabels(engine::GameObject& root)
{
    // The key depends on the position alone: the third tab of either bar gets "hint_chat_bm_2".
    ChatScreenLayout::LabelTabs(root, [](int index, const engine::GameObject&) { return "hint_chat_bm_" + std::to_string(index); });
    ChatLabel(WindowLayout::Node(root, "buttonWrite"), "chat_write_message");
    ChatLabel(WindowLayout::Node(root, "buttonSend"), "chat_send");
    // A press tints the input's buttons over their own colours, so their labels stay readable.
    for (const char* name : {"buttonWrite", "buttonSend"}) {
        if (BasicButton* button = WindowLayout::BasicButtonAt(root, name)) {
            button->ColorMultiply = true;
        }
    }
}

// The bubble starts hidden. A second call returns before the hiding, so it doesn't close a bubble
// that is on show.
void AttachChatBubble(engine::GameObject& root)
{
    engine::GameObject* node = WindowLayout::Node(root, "gotoBubble");
    if (node == nullptr || node->GetComponent<ChatUserGotoBubble>() != nullptr) {
        return;
    }
    auto& bubble = node->AddComponent<ChatUserGotoBubble>();
    bubble.button = WindowLayout::ButtonAt(*node, "button");
    node->SetActive(false);
}

// There is no art for the notifications' pictures: tiles named in the player's
// language, on backs of one colour per kind.
void AttachNotificationPictures(NotificationViewFactory& factory)
{
    // The tile's caption is localized here, when the factory is made, and not each time a card is
    // shown.
    const auto picture = [](std::string_view kind, const char* key) {
        return IconStandIn::SpriteOf(kind, Utils::Localize(key), kind);
    };
    factory.treeImage = picture("chat_tree_help", "stand_in_wish_tree");
    factory.trainImage = picture("chat_train_help", "stand_in_train");
    factory.startImage = picture("chat_race_task", "stand_in_race");
    const auto back = [](float r, float g, float b) { return engine::SpriteStandIn{engine::Color{r, g, b, 1}, {}}.ToSprite(); };
    factory.treeBack = back(0.82f, 0.92f, 0.76f);
    factory.trainBack = back(0.8f, 0.87f, 0.95f);
    factory.startBack = back(0.98f, 0.88f, 0.74f);
    // Goods get only a back here; no picture is set for them alongside the tree, train and start
    // ones.
    factory.goodsBack = back(0.93f, 0.86f, 0.7f);
}

// Puts the three factories on the root, each behind its own check, so one already present doesn't
// keep the others from being added.
void AttachChatFactories(engine::GameObject& root)
{
    if (root.GetComponent<MessageViewFactory>() == nullptr) {
        auto& factory = root.AddComponent<MessageViewFactory>();
        factory.myMessageTemplate = ChatViewTemplate<ChatMessageViewType::MyMessage>("MyMessage");
        factory.friendMessageTemplate = ChatViewTemplate<ChatMessageViewType::FriendMessage>("FriendMessage");
        factory.systemMessageTemplate = ChatViewTemplate<ChatMessageViewType::SystemMessage>("SystemMessage");
        factory.pinnedMyMessageTemplate = ChatViewTemplate<ChatMessageViewType::MyMessagePinned>("MyMessagePinned");
        factory.pinnedFriendMessageTemplate
            = ChatViewTemplate<ChatMessageViewType::FriendMessagePinned>("FriendMessagePinned");
        factory.pinnedSystemMessageTemplate
            = ChatViewTemplate<ChatMessageViewType::SystemMessagePinned>("SystemMessagePinned");
        // Views the list lets go of wait here, out of sight, for reuse.
        engine::GameObject& cache = engine::GameObject::Create("viewCache", &root);
        // Switching the parent off hides every view put under it, whatever the view's own active
        // state.
        cache.SetActive(false);
        factory.cacheParent = &cache;
    }
    if (root.GetComponent<NotificationViewFactory>() == nullptr) {
        auto& factory = root.AddComponent<NotificationViewFactory>();
        // Notifications are never pinned nor pooled: cards of their own, with a picture by kind and a count.
        factory.myTemplate = ChatViewTemplate<ChatMessageViewType::MyMessage>("MyNotification");
        factory.friendTemplate = ChatViewTemplate<ChatMessageViewType::FriendMessage>("FriendNotification");
        factory.systemTemplate = ChatViewTemplate<ChatMessageViewType::SystemMessage>("Notice");
        AttachNotificationPictures(factory);
        // The request and invitation cards pass through the same MessageViewLayout::Attach, told
        // None instead of one of the message types.
        factory.systemRequestTemplate = ChatViewTemplate<ChatMessageViewType::None>("NoticeRequest");
        factory.systemInviteTemplate = ChatViewTemplate<ChatMessageViewType::None>("NoticeInvite");
    }
    if (root.GetComponent<RequestViewFactory>() == nullptr) {
        auto& factory = root.AddComponent<RequestViewFactory>();
        factory.treeRequestTemplate = ChatViewTemplate<ChatMessageViewType::None>("TreeRequest");
        factory.trainRequestTemplate = ChatViewTemplate<ChatMessageViewType::None>("TrainRequest");
        factory.itemRequestTemplate = ChatViewTemplate<ChatMessageViewType::None>("ItemRequest");
    }
}

} // namespace

// Each step finds its nodes from the root by itself and uses no result of an earlier step, so a
// missing node costs only its own part.
void ChatScreenLayout::Attach(engine::GameObject& root)
{
    AttachChatMessages(root);
    AttachChatJournal(root);
    AttachChatNotifications(root);
    AttachChatNotices(root);
    AttachChatRequests(root);
    AttachChatBubble(root);
    AttachChatFactories(root);
    AttachChatLabels(root);
}

// Returns the bar of tabs to choose from, building it on the first call and handing back the same
// panel afterwards; null without its node. The bar of the chosen tab is built in the same call and
// is reached only through linkedPanels.
TabPanel* ChatScreenLayout::InactiveTabBar(engine::GameObject& root)
{
    engine::GameObject* tabs = WindowLayout::Node(root, "inactiveTabPanel");
    if (tabs == nullptr) {
        return nullptr;
    }
    if (auto* existing = tabs->GetComponent<TabPanel>()) {
        return existing;
    }
    // The bar offers the tabs not shown; the shown one stands in the linked bar.
    TabPanel& panel = TabBarOf(*tabs, false);
    if (engine::GameObject* chosen = WindowLayout::Node(root, "activeTabPanel")) {
        panel.linkedPanels.emplace_back(&TabBarOf(*chosen, true));
    }
    return &panel;
}

// Labels the tabs of both bars with the texts whose keys the callback returns. The callback is
// given the tab's index and its node, so a caller may choose by either.
void ChatScreenLayout::LabelTabs(engine::GameObject& root, const std::function<std::string(int, const engine::GameObject&)>& key)
{
    for (const char* bar : {"inactiveTabPanel", "activeTabPanel"}) {
        engine::GameObject* tabs = WindowLayout::Node(root, bar);
        if (tabs == nullptr) {
            continue;
        }
        // Counting restarts for each bar, so tabs at the same place in both get the same index;
        // with five tabs a bar, the callback sees 0 to 4 twice. The index also moves on past a tab
        // that has no "text" child, which keeps the later tabs' keys in step.
        int index = 0;
        for (engine::GameObject* tab : tabs->Children()) {
            ChatLabel(tab, key(index++, *tab));
        }
    }
}

// Gives code outside this file the same list set-up with a plain ScrollRect, as the template
// behind it is visible only here. The same rules hold: null without the node, and an existing
// scroll is returned unchanged.
engine::ScrollRect* ChatScreenLayout::ListAt(engine::GameObject& owner, const char* name)
{
    return ChatListAt<engine::ScrollRect>(owner, name);
}
