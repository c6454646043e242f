/*
 * Builds the shop's tabs from the client bookmarks, shows one at a time and keeps their icons,
 * counters and backgrounds in step. Init makes the views and then selects a tab through ClickTab,
 * whose click event reaches SelectClientBookmark over the subscriptions made in InitTabs, so the
 * tabs must be set up first. A tab's position in allClientBookmarks is also its index in the tab
 * panels and ties together clicks, icons, counters and the remembered tab. The views are kept in
 * two lists of pairs, one for single lists and one for tabs of two lists, which selecting and
 * focusing walk through.
 */
#include "UI/Screens/Shop/ShopView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "Map/MapBase.h"
#include "Static/Shop/ClientBookmark.h"
#include "Static/Shop/ShopBookmark.h"
#include "Static/Shop/ShopBookmarks.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/Shop/ShopPlayer.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/NotificationCounter.h"
#include "UI/ControlElements/TabPanel.h"
#include "UI/HUD/ArrowForUi.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Shop/ShopBookmarkView.h"
#include "UI/Screens/Shop/ShopItemView.h"
#include "UI/Screens/Shop/ShopMultipleBookmarksView.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <stdexcept>
#include <string>

int ShopView::prevArea = -1;

namespace {

// GetBookmarkFromBookmarkString strips this prefix, while GetBookmarkString spells the same text
// out itself, so a change has to reach both.
constexpr std::string_view SHOP_BOOKMARK_PREFIX = "bookmark_";
// Every tab without art in one colour of its own.
constexpr std::string_view SHOP_TAB_STAND_IN_KIND = "shop_tab";

// A tab whose layout lacks its list component is left out rather than half built.
void ShopViewSkipTab(engine::GameObject& made, const ClientBookmark& tab)
{
    GameLogger::error("Shop tab " + std::to_string(tab.Id()) + " has no list view in its layout");
    engine::Object::Destroy(&made);
}

// Without a map the area is 0, which still differs from prevArea's initial -1.
int ShopViewArea()
{
    const MapBase* map = Game::Map();
    return map != nullptr ? map->Id() : 0;
}

// The first entry of the same entity, as an index into the list.
std::optional<int> ShopViewIndexOfEntity(const std::vector<std::shared_ptr<ShopItemEntity>>& items, int entityId)
{
    const auto found = std::ranges::find_if(items, [entityId](const auto& entry) { return entry->EntityId == entityId; });
    return found != items.end() ? std::optional<int>(static_cast<int>(found - items.begin())) : std::nullopt;
}

// The figures of one shop bookmark, or their sum over a tab: TabsCounterUpdate adds up the numbers
// and sets Green as soon as one part is green.
struct ShopTabCount {
    int New = 0;
    int CanBuild = 0;
    bool Green = false;
};

ShopTabCount ShopViewCount(const ShopBookmark& bookmark)
{
    ShopTabCount count;
    const UserSettings* settings = Game::User != nullptr ? Game::User->Settings.get() : nullptr;
    count.New = settings != nullptr ? settings->GetNewEntitiesCountForBookmark(bookmark.GetSortedItemsForShop(nullptr)) : 0;
    // Skipping this call leaves CanBuild at 0 and Green at false; New is counted regardless.
    if (!bookmark.hideInformer && !ShopPlayer::InMainTutor()) {
        count.CanBuild = bookmark.GetCanBuildCount(count.Green);
    }
    return count;
}

} // namespace

// A requested entry decides the tab through FocusOnItem. Otherwise the remembered tab is reopened,
// provided its index still exists and the map area is the same as at the last opening.
void ShopView::Init(const ShopItemEntity* reqItem)
{
    const auto tabs = Game::Static != nullptr && Game::Static->ShopBookmarks != nullptr
        ? Game::Static->ShopBookmarks->GetAllForShop()
        : ShopBookmarks::Tabs{};
    InitTabs(tabs);
    const int area = ShopViewArea();
    if (reqItem != nullptr) {
        FocusOnItem(reqItem, &tabs, arrow.Get(), true, FOCUS_ARROW_DELAY);
    } else {
        if (ArrowForUi* hand = arrow.Get()) {
            hand->GetGameObject().SetActive(false);
        }
        int index = ShopScreen::LastShopTabIndex;
        // With 4 tabs a remembered index of 4 is out of range and becomes 0, as does -1 or any
        // index remembered on another area.
        if (index == -1 || index >= static_cast<int>(allClientBookmarks.size()) || area != prevArea) {
            index = 0;
        }
        ClickTab(index);
    }
    // Stored only after the comparison above, and on both branches, so an opening with a requested
    // entry counts as the last opening too.
    prevArea = area;
}

// Tabs that are null or have no shop bookmarks are dropped here, which is what lets the other
// methods dereference the entries of allClientBookmarks and call ShopBookmarks.front() without a
// check.
void ShopView::InitTabs(const std::vector<std::shared_ptr<ClientBookmark>>& tabs)
{
    const bool onZoo = ShopViewArea() == ZOO_AREA;
    for (const auto& tab : tabs) {
        if (tab != nullptr && !tab->ShopBookmarks.empty()) {
            InitializePanel(tab, onZoo);
        }
    }
    if (TabPanel* panel = inactiveTabPanel.Get()) {
        // The button number doubles as the index into allClientBookmarks, so each handler captures
        // its own copy of i. Buttons beyond the last tab get no handler.
        for (std::size_t i = 0; i < panel->buttons.size() && i < allClientBookmarks.size(); ++i) {
            if (ButtonTextIcon* button = panel->buttons[i].Get()) {
                _tabClicks.Add(button->onClick().Subscribe(
                    [this, i](engine::Unit) { SelectClientBookmark(static_cast<int>(i)); }));
            }
        }
        SetTabIcons();
    }
    // Dropped first, so a repeated call leaves at most one subscription, and none when there is no
    // user.
    _newChanged.Dispose();
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        _newChanged = Game::User->Settings->entitiesNewChanged.Subscribe([this](const auto&) { TabsCounterUpdate(); });
    }
    if (TabPanel* panel = inactiveTabPanel.Get()) {
        panel->SetCurrentActivePanels(static_cast<int>(allClientBookmarks.size()));
    }
    TabsCounterUpdate();
}

// Makes the tab's view under holder, hidden until SelectClientBookmark shows it, and appends the
// tab to allClientBookmarks. A tab whose view component is missing returns before that append, so
// it uses up no index and the later tabs move up.
void ShopView::InitializePanel(const std::shared_ptr<ClientBookmark>& tab, bool onZoo)
{
    engine::GameObject* parent = holder.Get();
    const auto& members = tab->ShopBookmarks;
    // Two lists need an area other than the zoo and entries in the second shop bookmark: with 5
    // entries in the first and 0 in the second, the tab becomes a single list of the first. The
    // same happens when multipleListTemplate is not set.
    const bool twoLists = !onZoo && members.size() > 1 && !members[1]->GetEntityItems().empty();
    if (twoLists && multipleListTemplate) {
        engine::GameObject& made = multipleListTemplate->Instantiate(parent);
        auto* view = made.GetComponent<ShopMultipleBookmarksView>();
        if (view == nullptr) {
            ShopViewSkipTab(made, *tab);
            return;
        }
        view->DragPlane = dragPlane;
        view->ClientBookmark = tab;
        view->endDragArea = endDragArea;
        view->Init(*this);
        made.SetActive(false);
        shopMultipleBookmarks.emplace_back(tab, view);
    } else if (singleListTemplate) {
        engine::GameObject& made = singleListTemplate->Instantiate(parent);
        auto* view = made.GetComponent<ShopBookmarkView>();
        if (view == nullptr) {
            ShopViewSkipTab(made, *tab);
            return;
        }
        view->Bookmark = members.front();
        view->dragPlane = dragPlane;
        view->endDragArea = endDragArea;
        made.SetActive(false);
        contentSections.emplace_back(tab, view);
    }
    allClientBookmarks.push_back(tab);
}

// Needs inactiveTabPanel to be set, which InitTabs checks before the call. The inactive icons go
// on that panel and the active ones on the panels linked to it, at the same index.
void ShopView::SetTabIcons()
{
    TabPanel& panel = *inactiveTabPanel;
    for (std::size_t i = 0; i < panel.buttons.size() && i < allClientBookmarks.size(); ++i) {
        const ClientBookmark& tab = *allClientBookmarks[i];
        const std::string name = tab.ShopBookmarks.front()->Name();
        const int index = static_cast<int>(i);
        // A tab without art shows a tile named after it.
        const engine::Sprite standIn = IconStandIn::SpriteOf(SHOP_TAB_STAND_IN_KIND, name, std::to_string(tab.Id()));
        if (const auto found = inactiveTabsIconsDictionary.find(tab.Id()); found != inactiveTabsIconsDictionary.end()) {
            panel.SetIcon(index, found->second);
        } else {
            GameLogger::warning("### No shop inactiveTab icon for TAB: " + std::to_string(tab.Id()) + " " + name);
            panel.SetIcon(index, standIn);
        }
        // Looked up once per tab, so a missing icon is logged once and not again for each linked
        // panel.
        const auto active = activeTabsIconsDictionary.find(tab.Id());
        if (active == activeTabsIconsDictionary.end()) {
            GameLogger::warning("### No shop activeTab icon for TAB: " + std::to_string(tab.Id()) + " " + name);
        }
        for (const auto& linked : panel.linkedPanels) {
            if (linked) {
                linked->SetIcon(index, active != activeTabsIconsDictionary.end() ? active->second : standIn);
            }
        }
    }
}

// Recounts from scratch, both at set-up and whenever the settings report a change in the new
// entities. A tab whose two shop bookmarks hold 2 and 1 new entities shows 3, while its sub-lists
// show 2 and 1.
void ShopView::TabsCounterUpdate()
{
    for (std::size_t i = 0; i < allClientBookmarks.size(); ++i) {
        const ClientBookmark& tab = *allClientBookmarks[i];
        ShopTabCount total;
        ShopMultipleBookmarksView* twoLists = MultipleList(tab);
        for (std::size_t j = 0; j < tab.ShopBookmarks.size(); ++j) {
            const ShopTabCount count = ShopViewCount(*tab.ShopBookmarks[j]);
            total.New += count.New;
            total.CanBuild += count.CanBuild;
            total.Green = total.Green || count.Green;
            // A single-list tab has no sub-counters; its figures go to the tab panels alone.
            NotificationCounter* sub = twoLists != nullptr ? twoLists->GetNotificationCounter(static_cast<int>(j)) : nullptr;
            if (sub != nullptr) {
                sub->SetCount(count.New);
            }
        }
        for (TabPanel* panel : {inactiveTabPanel.Get(), activeTabPanel.Get()}) {
            if (panel != nullptr) {
                panel->SetTabCounter(static_cast<int>(i), total.New, total.CanBuild, total.Green);
            }
        }
    }
}

// Fires the button's click event instead of calling SelectClientBookmark, so a choice made by code
// takes the same path as a tap. An index without a button does nothing.
void ShopView::ClickTab(int index)
{
    TabPanel* panel = inactiveTabPanel.Get();
    if (panel == nullptr || index < 0 || index >= static_cast<int>(panel->buttons.size())) {
        return;
    }
    if (ButtonTextIcon* button = panel->buttons[static_cast<std::size_t>(index)].Get()) {
        button->onClick().OnNext(engine::Unit{});
    }
}

void ShopView::SelectClientBookmark(int index)
{
    // InitTabs subscribes valid indices only, but the method is public and so checks for itself.
    if (index < 0 || index >= static_cast<int>(allClientBookmarks.size())) {
        return;
    }
    const std::shared_ptr<ClientBookmark>& chosen = allClientBookmarks[static_cast<std::size_t>(index)];
    if (Game::Sound) {
        Game::Sound->PlaySound("tab_list");
    }
    TitleText(chosen->ShopBookmarks.front()->Name());
    // Below this level the stored index is left as it was, not cleared.
    if (ShopPlayer::Level() >= REMEMBER_TAB_LEVEL) {
        ShopScreen::LastShopTabIndex = index;
    }
    bool chosenIsMultiple = false;
    for (const auto& [tab, view] : shopMultipleBookmarks) {
        const bool active = tab->Id() == chosen->Id();
        chosenIsMultiple = chosenIsMultiple || active;
        if (view) {
            view->GetGameObject().SetActive(active);
        }
    }
    // Backgrounds are swapped only when the set of the other kind is showing; moving between two
    // tabs of the same kind leaves them untouched.
    if (chosenIsMultiple && FirstActive(defaultBg)) {
        ShowAll(defaultBg, false);
        ShowAll(multipleBookmarksBg, true);
    }
    for (const auto& [tab, view] : contentSections) {
        if (view) {
            view->GetGameObject().SetActive(tab->Id() == chosen->Id());
        }
    }
    if (!chosenIsMultiple && FirstActive(multipleBookmarksBg)) {
        ShowAll(multipleBookmarksBg, false);
        ShowAll(defaultBg, true);
    }
}

// Finds the entry by EntityId, so another object for the same entity will do, then opens its tab
// and hands the arrow on to the list. Single lists are searched before tabs of two lists and the
// first match wins. A null entry, or one found nowhere, hides the arrow.
void ShopView::FocusOnItem(const ShopItemEntity* item, const std::vector<std::shared_ptr<ClientBookmark>>* /*bookmarks*/,
    ArrowForUi* focusArrow, bool disableArrowOnClick, float disableArrowDelay)
{
    const auto hideArrow = [focusArrow] {
        if (focusArrow != nullptr) {
            focusArrow->GetGameObject().SetActive(false);
        }
    };
    if (item == nullptr) {
        hideArrow();
        return;
    }
    for (const auto& [tab, view] : contentSections) {
        if (!view) {
            continue;
        }
        if (const auto index = ShopViewIndexOfEntity(view->ShopItems(), item->EntityId)) {
            // The tab is clicked first, so that its view has been switched on by the time Open
            // runs.
            ClickTab(TabIndex(*tab));
            view->Open(*index, focusArrow, disableArrowOnClick, disableArrowDelay, shopBodyTransform.Get());
            return;
        }
    }
    // The sub-list is the outer loop, so the first lists of all tabs are searched before any
    // second list: a match in the first list of tab 5 wins over one in the second list of tab 2.
    for (int sub = 0; sub < ShopMultipleBookmarksView::SUB_LISTS; ++sub) {
        for (const auto& [tab, view] : shopMultipleBookmarks) {
            ShopBookmarkView* list = view ? view->ShopBookmarkViews()[static_cast<std::size_t>(sub)].Get() : nullptr;
            const auto index = list != nullptr ? ShopViewIndexOfEntity(list->ShopItems(), item->EntityId) : std::nullopt;
            if (index) {
                ClickTab(TabIndex(*tab));
                view->SelectTopBookmark(sub);
                list->Open(*index, focusArrow, disableArrowOnClick, disableArrowDelay, shopBodyTransform.Get());
                return;
            }
        }
    }
    hideArrow();
}

ShopItemView* ShopView::GetShopItemViewByItem(const ShopItemEntity* item)
{
    for (const auto& [tab, view] : contentSections) {
        if (!view) {
            continue;
        }
        // Held in a local, so that found, begin and end belong to the same container and their
        // difference is a valid index.
        const auto items = view->ShopItems();
        const auto found = std::ranges::find_if(items, [item](const auto& entry) { return entry.get() == item; });
        if (found != items.end()) {
            return view->GetShopItemViewByIndex(static_cast<int>(found - items.begin()));
        }
    }
    return nullptr;
}

void ShopView::TitleText(const std::string& text)
{
    if (engine::Text* label = title.Get()) {
        label->SetText(text);
    }
}

std::string ShopView::GetBookmarkString(const ShopBookmark& b)
{
    return "bookmark_" + std::to_string(b.Id);
}

int ShopView::GetBookmarkFromBookmarkString(const std::string& s)
{
    std::string rest = s;
    if (const auto at = rest.find(SHOP_BOOKMARK_PREFIX); at != std::string::npos) {
        rest.erase(at, SHOP_BOOKMARK_PREFIX.size());
    }
    // std::stoi stops at the first character that is no digit, so the count it used is compared
    // with the whole length: "bookmark_12" gives 12, while "bookmark_12x" uses 2 of 3 characters
    // and throws. A number too large for int makes std::stoi throw std::out_of_range.
    std::size_t used = 0;
    const int id = std::stoi(rest, &used);
    if (used != rest.size()) {
        throw std::invalid_argument("not a bookmark text: " + s);
    }
    return id;
}

// Tabs are matched by address, so the caller must pass an object held here, such as one from
// AllClientBookmarks; a copy with the same id is not found. The result is null for a tab of two
// lists.
ShopBookmarkView* ShopView::SingleList(const ClientBookmark& tab) const
{
    const auto found = std::ranges::find_if(contentSections, [&tab](const auto& entry) { return entry.first.get() == &tab; });
    return found != contentSections.end() ? found->second.Get() : nullptr;
}

ShopMultipleBookmarksView* ShopView::MultipleList(const ClientBookmark& tab) const
{
    const auto found =
        std::ranges::find_if(shopMultipleBookmarks, [&tab](const auto& entry) { return entry.first.get() == &tab; });
    return found != shopMultipleBookmarks.end() ? found->second.Get() : nullptr;
}

// A tab not held here gives allClientBookmarks.size(), an index that SelectClientBookmark turns
// away.
int ShopView::TabIndex(const ClientBookmark& tab) const
{
    const auto found = std::ranges::find_if(allClientBookmarks, [&tab](const auto& entry) { return entry.get() == &tab; });
    return static_cast<int>(found - allClientBookmarks.begin());
}

void ShopView::ShowAll(const std::vector<engine::Handle<engine::GameObject>>& objects, bool shown)
{
    for (const auto& object : objects) {
        if (object) {
            object->SetActive(shown);
        }
    }
}

// The first object stands for the whole set, since ShowAll switches a set together. An empty set
// or an unset first handle counts as hidden.
bool ShopView::FirstActive(const std::vector<engine::Handle<engine::GameObject>>& objects)
{
    return !objects.empty() && objects.front() && objects.front()->ActiveSelf();
}

// The handlers capture this, and the settings' event belongs to the user data, not to the view, so
// the subscriptions have to end with it.
void ShopView::OnDestroy()
{
    _newChanged.Dispose();
    _tabClicks.Dispose();
}
