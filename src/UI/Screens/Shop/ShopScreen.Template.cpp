// The build shop's fields found by name in its templates: the window
// ("Windows/ShopScreen"), a single-list tab ("Windows/ShopBookmarkView"), a
// two-list tab ("Windows/ShopMultipleBookmarksView") and an entry
// ("Windows/ShopItemView"), whose states are the children named after them.

#include "UI/Screens/Shop/ShopScreen.h"

#include "Game.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/NotificationCounter.h"
#include "UI/ControlElements/TabPanel.h"
#include "UI/General/DragItem.h"
#include "UI/General/ItemCountView.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/HUD/ArrowForUi.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Shop/ShopBookmarkView.h"
#include "UI/Screens/Shop/ShopItemState.h"
#include "UI/Screens/Shop/ShopItemView.h"
#include "UI/Screens/Shop/ShopMultipleBookmarksView.h"
#include "UI/Screens/Shop/ShopView.h"
#include "UI/Utils/DragItemWIthScroll.h"
#include "UI/Utils/Util.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <string>

namespace {

constexpr const char* SHOP_ENTRY_PATH = "Windows/ShopItemView";
constexpr const char* SHOP_SINGLE_PATH = "Windows/ShopBookmarkView";
constexpr const char* SHOP_MULTIPLE_PATH = "Windows/ShopMultipleBookmarksView";
// The grid cells, the rows and their containers all take this size, so changing it here keeps them
// equal.
constexpr engine::Vector2 SHOP_ENTRY_SIZE{290, 380};
constexpr engine::Vector2 SHOP_ENTRY_SPACING{16, 16};
// An entry's dead zone, in fractions of the screen: the list scrolls vertically, so
// a vertical move stays a scroll unless it is long (up towards the map lifts the
// entry sooner), while a small sideways move lifts it.
constexpr float SHOP_ENTRY_DRAG_TOP = 0.15f;
// On a screen 2000 wide and 1000 high the three limits come to 150 up, 300 down and 60 to either
// side.
constexpr float SHOP_ENTRY_DRAG_BOTTOM = 0.3f;
constexpr float SHOP_ENTRY_DRAG_SIDE = 0.03f;

// A missing node gives null, so callers either store an empty handle or test the result before
// using it.
engine::RectTransform* ShopRect(engine::GameObject& root, std::string_view path)
{
    engine::GameObject* found = root.Find(path);
    return found != nullptr ? &engine::RectTransform::Ensure(*found) : nullptr;
}

// Turns a copy of the entry layout into a working ShopItemView by binding the icon, the mark, the
// states and, last, the drag parts.
void AttachShopEntry(engine::GameObject& root)
{
    auto& view = root.AddComponent<ShopItemView>();
    view.icon = ShopRect(root, "icon");
    view.arrowTransform = ShopRect(root, "arrowTransform");
    view.notif_icon = HudContent::ComponentAt<engine::Image>(&root, "notif_icon");
    // The new mark's word is a key in the template.
    if (engine::Text* mark = HudContent::ComponentAt<engine::Text>(&root, "notif_icon/text").Get()) {
        // The text is read as a key and overwritten with its translation, so this should run once
        // per node; a second pass would look up the translated word.
        mark->SetText(Game::Localize(mark->GetText()));
    }
    // A state that the layout lacks is skipped and gets no place in the map, so code that looks a
    // state up by name must allow for a miss.
    for (std::string_view name : ShopItemView::ALL_STATES) {
        engine::GameObject* stateNode = root.Find(name);
        if (stateNode == nullptr) {
            continue;
        }
        // The count view is added and wired before the state on the same node is bound, so Bind
        // works on a finished node.
        if (engine::GameObject* price = stateNode->Find("priceItemCount")) {
            auto& count = price->AddComponent<ItemCountView>();
            count.icon = HudContent::ComponentAt<engine::Image>(price, "icon");
            count.count = HudContent::ComponentAt<engine::Text>(price, "count");
        }
        auto& state = stateNode->AddComponent<ShopItemState>();
        state.Bind();
        // The key is an own copy of the name, while the value only points at the component, which
        // belongs to the state's node.
        view.shopItemStatesByStateName.emplace(std::string(name), &state);
    }
    // The drag parts are built around the icon, so this follows the icon's binding above.
    const ShopItemView::DragParts drags = ShopItemView::AttachDrags(root, view.icon);
    view.dragItem = drags.Drag;
    view.dragItemWIthScroll = drags.WithScroll;
    // The list shares the drag gesture, so the limits are set only when the part that works with
    // the scroll exists. Left and right get the same value.
    if (DragItemWIthScroll* share = drags.WithScroll) {
        share->relativeTopLimit = SHOP_ENTRY_DRAG_TOP;
        share->relativeBotLimit = SHOP_ENTRY_DRAG_BOTTOM;
        share->relativeLeftLimit = share->relativeRightLimit = SHOP_ENTRY_DRAG_SIDE;
    }
}

// Builds a row wholly in code: a root and one child named "container", both the size of a single
// entry. The grid therefore places each row as one cell.
void AttachEntryRow(engine::GameObject& root)
{
    engine::RectTransform::Ensure(root).SetSizeDelta(SHOP_ENTRY_SIZE);
    auto& row = root.AddComponent<ScrollItemViewAdvanced>();
    engine::GameObject& place = engine::GameObject::Create("container", &root);
    engine::RectTransform::Ensure(place).SetSizeDelta(SHOP_ENTRY_SIZE);
    row.container = &engine::RectTransform::Ensure(place);
}

// Makes a scrolling grid of entries from the list layout. It serves both a tab with a single list
// and each half of a tab with two.
void AttachSingleList(engine::GameObject& root)
{
    auto& list = root.AddComponent<ShopBookmarkView>();
    list.shopItemView = WindowTemplates::Load(SHOP_ENTRY_PATH, AttachShopEntry);
    engine::GameObject* scrollNode = root.Find("scroll");
    engine::RectTransform* content = ShopRect(root, "scroll/scrollContent");
    // The entry template is already set at this point, but without the scroll node or its content
    // the list keeps its content and scroll fields unset.
    if (scrollNode == nullptr || content == nullptr) {
        return;
    }
    // Cells of 290 by 380 with gaps of 16 start every 306 units across and every 396 down, so
    // three columns need 3 * 290 + 2 * 16 = 902 units of width.
    auto& grid = content->GetGameObject().AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(SHOP_ENTRY_SIZE);
    grid.SetSpacing(SHOP_ENTRY_SPACING);
    // The content's height follows the grid, which gives the scroll its range: two rows take 2 *
    // 380 + 16 = 776 units, padding aside. With a fixed height, added rows would not extend the
    // range.
    content->GetGameObject().AddComponent<engine::ContentSizeFitter>().SetVerticalFit(
        engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& rect = scrollNode->AddComponent<engine::ScrollRect>();
    rect.SetContent(content);
    // Only vertical scrolling is left on, which is what leaves sideways moves free to lift an
    // entry.
    rect.SetHorizontal(false);
    auto& scroll = scrollNode->AddComponent<ScrollViewAdvanced>();
    scroll.scrollContent = content;
    // The scroll gets two templates: the row made above and, as its content, the same entry
    // template that the list itself holds.
    scroll.rowTemplate = engine::Template("ShopEntryRow", AttachEntryRow);
    scroll.contentTemplate = list.shopItemView;
    list.content = content;
    list.scrollRect = &rect;
    list.scroll = &scroll;
}

// Adds the counter to the button's "notif" child and wires it in the callback. The paths there are
// relative to that child and not to the button.
NotificationCounter* AddTabCounter(engine::GameObject& button)
{
    return HudContent::AddAwake<NotificationCounter>(button.Find("notif"), [](NotificationCounter& counter, engine::GameObject& node) {
        counter.group = node.GetComponent<engine::CanvasGroup>();
        counter._redBack = node.Find("redBack");
        counter._greenBack = node.Find("greenBack");
        counter.text = HudContent::ComponentAt<engine::Text>(&node, "text");
        counter.alarmText = HudContent::ComponentAt<engine::Text>(&node, "alarmText");
    });
}

void AttachTwoLists(engine::GameObject& root)
{
    auto& view = root.AddComponent<ShopMultipleBookmarksView>();
    // The sub-lists come from the same layout and the same attach function as a single-list tab,
    // so a change to AttachSingleList reaches both kinds of tab.
    view.subListTemplate = WindowTemplates::Load(SHOP_SINGLE_PATH, AttachSingleList);
    view.subListHolder = root.Find("lists");
    for (int i = 0; i < ShopMultipleBookmarksView::SUB_LISTS; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        // The slot number forms the node names, so slot 0 pairs "subTab0" with "activeSubTab0". A
        // missing button leaves that slot's button and counter handles empty, and
        // ShopMultipleBookmarksView tests for this.
        if (engine::GameObject* button = root.Find("subTab" + std::to_string(i))) {
            view.inactiveButtons[slot] = &button->AddComponent<BasicButton>();
            view.notificationCounters[slot] = AddTabCounter(*button);
        }
        view.activeButtonsGO[slot] = root.Find("activeSubTab" + std::to_string(i));
    }
}

// Each child of the panel node becomes a tab, so the order of the children in the layout is the
// order of the tabs, and a purely decorative child would be taken for a tab too.
TabPanel* AddTabPanel(engine::GameObject* node)
{
    return HudContent::AddAwake<TabPanel>(node, [](TabPanel& panel, engine::GameObject& root) {
        for (engine::GameObject* child : root.Children()) {
            auto* button = HudContent::AddAwake<ButtonTextIcon>(child, [](ButtonTextIcon& tab, engine::GameObject& tabNode) {
                tab.text = HudContent::ComponentAt<engine::Text>(&tabNode, "text");
                tab.icon = HudContent::ComponentAt<engine::Image>(&tabNode, "icon");
            });
            // A button and its counter are added in the same pass, so one index finds both; adding
            // to only one of the lists would shift the counters against their tabs.
            panel.buttons.emplace_back(button);
            panel.notifs.emplace_back(AddTabCounter(*child));
        }
    });
}

} // namespace

// The window controller moves the layout under its own content node, so the top nodes are searched for.
void ShopScreen::BindLayout()
{
    engine::GameObject& root = GetGameObject();
    // The arrow is bound before the shop node is looked for, so it is there even when the early
    // return below is taken.
    arrow = HudContent::AddAwake<ArrowForUi>(Util::FindInChildrenRecursively(&root, "arrow"), [](ArrowForUi& hand, engine::GameObject& node) {
        hand.handImage = HudContent::ComponentAt<engine::Image>(&node, "handImage");
    });
    engine::GameObject* shopNode = Util::FindInChildrenRecursively(&root, "shop");
    // Without this node the shop handle stays empty, and the methods of ShopScreen that go through
    // it do nothing or return null.
    if (shopNode == nullptr) {
        return;
    }
    TabPanel* inactive = AddTabPanel(shopNode->Find("inactiveTabPanel"));
    TabPanel* active = AddTabPanel(shopNode->Find("activeTabPanel"));
    // The link runs one way, from the inactive panel to the active one. The flags and the link are
    // set before both panels refresh, so that neither refreshes on a half-finished set-up.
    if (inactive != nullptr && active != nullptr) {
        active->activateOnlyChosen = true;
        inactive->activateOnlyChosen = false;
        inactive->linkedPanels.emplace_back(active);
        inactive->Refresh();
        active->Refresh();
    }
    auto& view = shopNode->AddComponent<ShopView>();
    view.title = HudContent::ComponentAt<engine::Text>(shopNode, "title");
    view.inactiveTabPanel = inactive;
    view.activeTabPanel = active;
    view.shopBodyTransform = ShopRect(*shopNode, "shopBody");
    view.holder = shopNode->Find("shopBody/holder");
    view.endDragArea = ShopRect(*shopNode, "endDragArea");
    // The drag plane is searched for from the window's root, so it need not lie inside the shop
    // node.
    engine::GameObject* plane = Util::FindInChildrenRecursively(&root, "dragPlane");
    view.dragPlane = plane != nullptr ? &engine::RectTransform::Ensure(*plane) : nullptr;
    // This copies the screen's own handle, so it must come after the arrow has been bound above.
    view.arrow = arrow;
    view.defaultBg.emplace_back(shopNode->Find("defaultBg"));
    view.multipleBookmarksBg.emplace_back(shopNode->Find("multipleBookmarksBg"));
    view.singleListTemplate = WindowTemplates::Load(SHOP_SINGLE_PATH, AttachSingleList);
    view.multipleListTemplate = WindowTemplates::Load(SHOP_MULTIPLE_PATH, AttachTwoLists);
    // From here on Init and the focus calls reach a view whose fields and list templates have been
    // assigned.
    shop = &view;
    if (auto* close = HudContent::WidgetAt<BasicButton>(*shopNode, "btnClose")) {
        close->onClick().Subscribe([this](engine::Unit) { Close(); });
    }
}
