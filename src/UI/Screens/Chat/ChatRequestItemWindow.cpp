/*
 * Lets the player pick an item and an amount and sends the chat a request for it. OnAwake finds
 * the nodes and builds the grid, then Init sets the texts, drops a tab that does not apply yet,
 * connects the buttons and opens the silo tab. A tab click refills the grid. ChoosenItem is the
 * shared state: the window listens to it to show the item and a starting amount, the plus and
 * minus buttons change CurCount, and OnRequestClick sends both. Closing clears the choice, so
 * whatever the request needs must be read before that.
 */
#include "UI/Screens/Chat/ChatRequestItemWindow.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Areas/Areas.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonText.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/ControlElements/TabPanel.h"
#include "UI/General/ScrollItemViewAdvanced.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Chat/ChatRequestItemWindowItem.h"
#include "UI/Screens/Chat/ChatScreenLayout.h"
#include "UI/Screens/Chat/MessageViewLayout.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Chat/UserChat.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMaps.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <array>

namespace {

constexpr engine::Vector2 REQUEST_CELL_SIZE{150, 170};
constexpr engine::Vector2 REQUEST_CELL_SPACING{10, 10};
// Four cells of 150 with three gaps of 10 make a row 4 x 150 + 3 x 10 = 630 units wide.
constexpr int REQUEST_CELL_COLUMNS = 4;
// A fish storage at this level is only the plot it will stand on.
constexpr int FISH_STORAGE_PLOT_LEVEL = 1;

// The item type each tab shows, by tab index.
constexpr std::array<const char*, 3> TAB_ITEM_TYPES{"silos", "shed", "fishstorage"};

// Builds the row template in code: a root of cell size with a child of the same size, which the
// row takes as its container.
void AttachRequestRow(engine::GameObject& root)
{
    engine::RectTransform::Ensure(root).SetSizeDelta(REQUEST_CELL_SIZE);
    auto& row = root.AddComponent<ScrollItemViewAdvanced>();
    engine::GameObject& place = engine::GameObject::Create("container", &root);
    engine::RectTransform::Ensure(place).SetSizeDelta(REQUEST_CELL_SIZE);
    row.container = &engine::RectTransform::Ensure(place);
}

// The grid of cells over the node's child "scrollContent", scrolled vertically.
ScrollViewAdvanced* AddRequestGrid(engine::GameObject* node)
{
    if (node == nullptr) {
        return nullptr;
    }
    // A node that already has its grid is returned as it is, so a second call adds no second
    // layout, fitter or scroll.
    if (auto* existing = node->GetComponent<ScrollViewAdvanced>()) {
        return existing;
    }
    engine::GameObject* contentNode = WindowLayout::Node(*node, "scrollContent");
    if (contentNode == nullptr) {
        return nullptr;
    }
    engine::RectTransform& content = engine::RectTransform::Ensure(*contentNode);
    auto& grid = contentNode->AddComponent<engine::GridLayoutGroup>();
    grid.SetCellSize(REQUEST_CELL_SIZE);
    grid.SetSpacing(REQUEST_CELL_SPACING);
    // The column count is fixed and the rows follow from the number of items: nine items give
    // three rows, 3 x 170 + 2 x 10 = 530 units high.
    grid.SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(REQUEST_CELL_COLUMNS);
    // Makes the content as tall as its rows; with a fixed height the scroll rect would not know
    // how far it may travel.
    contentNode->AddComponent<engine::ContentSizeFitter>().SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    auto& rect = node->AddComponent<engine::ScrollRect>();
    rect.SetContent(&content);
    rect.SetHorizontal(false);
    auto& list = node->AddComponent<ScrollViewAdvanced>();
    list.scrollContent = &content;
    list.rowTemplate = engine::Template("ChatRequestItemRow", AttachRequestRow);
    list.contentTemplate = WindowTemplates::Load("Windows/ChatRequestItemWindowItem", ChatRequestItemWindowItem::Attach);
    return &list;
}

// Zero without a user, so GetAllAvailableItems then finds only items that need no level.
int RequestPlayerLevel() { return Game::User != nullptr && Game::User->Level != nullptr ? Game::User->Level->Id : 0; }

// Used as the sort key of the grid. Without user items each count is zero and the items keep their
// original order.
int RequestHeldCount(const Item& item)
{
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    return items != nullptr ? items->GetCountFromAreaAndMain(item.Id, false, Areas::FARM) : 0;
}

void SetRequestButtonEnabled(BasicButton* button, bool enabled)
{
    if (button != nullptr) {
        button->SetButtonEnabled(enabled);
    }
}

} // namespace

ChatRequestItemWindow* ChatRequestItemWindow::OfFree()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, false) : nullptr;
}

ChatRequestItemWindow* ChatRequestItemWindow::OfTicket()
{
    WindowsController* windows = Game::Windows();
    return windows != nullptr ? Of(*windows, true) : nullptr;
}

// The callback captures byTicket by value, so it does not depend on this call still running. Both
// public openers come through here and differ only in that flag, which later goes out with the
// request.
ChatRequestItemWindow* ChatRequestItemWindow::Of(WindowsController& windows, bool byTicket)
{
    return windows.ScreenChange<ChatRequestItemWindow>(
        false, [byTicket](ChatRequestItemWindow& window) { window.Init(byTicket); }, true);
}

void ChatRequestItemWindow::OnAwake()
{
    // Nodes are looked up by name and stored in handles that may stay empty, which is why the
    // later methods check them before use.
    engine::GameObject& root = GetGameObject();
    title = WindowLayout::TextAt(root, "title");
    desc = WindowLayout::TextAt(root, "desc");
    itemName = WindowLayout::TextAt(root, "itemName");
    itemIcon = WindowLayout::ImageAt(root, "itemIcon");
    itemCount = WindowLayout::TextAt(root, "itemCount");
    btnMinus = WindowLayout::BasicButtonAt(root, "btnMinus");
    btnPlus = WindowLayout::BasicButtonAt(root, "btnPlus");
    // A press tints the count's buttons over their own colours, so their signs stay readable.
    for (BasicButton* step : {btnMinus.Get(), btnPlus.Get()}) {
        if (step != nullptr) {
            step->ColorMultiply = true;
        }
    }
    btnRequest = MessageViewLayout::LabelledButtonAt(root, "btnRequest");
    selectedItemContainer = WindowLayout::Node(root, "selectedItemContainer");
    scrollViewAdvanced = AddRequestGrid(WindowLayout::Node(root, "ScrollViewAdvanced"));
    inactiveTabPanel = ChatScreenLayout::InactiveTabBar(root);
    // Each tab is named after its storage's title key.
    ChatScreenLayout::LabelTabs(root, [](int, const engine::GameObject& tab) { return tab.Name(); });
    WindowLayout::AddCloser(*this);
}

void ChatRequestItemWindow::Init(bool byTicket)
{
    _byTicket = byTicket;
    // Drops the subscriptions of an earlier Init; otherwise one press of plus on a reused window
    // would add two.
    _subscriptions.Clear();
    WindowLayout::SetText(title, Utils::Localize("community_request_item_title"));
    WindowLayout::SetText(desc, Utils::Localize("community_request_item_desc"));
    if (ButtonText* button = btnRequest.Get()) {
        button->SetText(Utils::Localize("to_request"));
    }
    if (ScrollViewAdvanced* grid = scrollViewAdvanced.Get()) {
        if (engine::ScrollRect* scroll = grid->ScrollRect()) {
            scroll->SetInertia(true);
            scroll->SetMovementType(engine::ScrollRect::MovementType::Elastic);
        }
        // Set before the first tab fills the grid, so that the cells of that fill also learn their
        // window. Content of another type is passed over.
        grid->OnCreate = [this](ScrollItemViewContent& content) {
            if (auto* cell = dynamic_cast<ChatRequestItemWindowItem*>(&content)) {
                cell->SetWindow(*this);
            }
        };
    }
    // Has to run before the loop below, which then connects only the tabs that remain and gives
    // each its final index.
    RemoveFishTab();
    if (TabPanel* tabs = inactiveTabPanel.Get()) {
        for (int i = 0; i < static_cast<int>(tabs->buttons.size()); ++i) {
            if (ButtonTextIcon* button = tabs->buttons[static_cast<std::size_t>(i)].Get()) {
                // The index is captured by value, since the loop variable has moved on by the time
                // of a click.
                _subscriptions.Add(button->onClick().Subscribe([this, i](engine::Unit) { OnBookmarkClick(i); }));
            }
        }
    }
    _subscriptions.Add(ChoosenItem.Subscribe([this](const std::shared_ptr<Item>& item) { OnChoosenItem(item); }));
    if (BasicButton* minus = btnMinus.Get()) {
        _subscriptions.Add(minus->onClick().Subscribe([this](engine::Unit) { OnChangeCount(-1); }));
    }
    if (BasicButton* plus = btnPlus.Get()) {
        _subscriptions.Add(plus->onClick().Subscribe([this](engine::Unit) { OnChangeCount(1); }));
    }
    if (ButtonText* button = btnRequest.Get()) {
        _subscriptions.Add(button->onClick().Subscribe([this](engine::Unit) { OnRequestClick(); }));
    }
    // Comes last, because it fills the grid and needs the OnCreate hook and the final set of tabs.
    OnBookmarkClick(BM_SILO);
}

void ChatRequestItemWindow::RemoveFishTab()
{
    UserMaps* maps = Game::User != nullptr ? Game::User->Maps.get() : nullptr;
    const std::shared_ptr<UserMapObjectFishStorage> storage = maps != nullptr ? maps->FishStorage() : nullptr;
    // The tab goes while the storage is being built or still at its plot level. A finished storage
    // at level 2 keeps it, and so does a user without any storage object.
    const bool plotOnly = storage != nullptr
        && (storage->IsUnderConstruction() || (storage->Level != nullptr && storage->Level->Id == FISH_STORAGE_PLOT_LEVEL));
    TabPanel* tabs = inactiveTabPanel.Get();
    if (!plotOnly || tabs == nullptr) {
        return;
    }
    const auto removeThird = [](TabPanel& panel) {
        // Also makes a repeated call harmless: a panel already cut to two buttons is left alone.
        if (panel.buttons.size() <= BM_FISH) {
            return;
        }
        if (ButtonTextIcon* button = panel.buttons[BM_FISH].Get()) {
            // Hidden as well as erased, because erasing only takes the button out of the panel's
            // list and leaves its object in the scene.
            button->GetGameObject().SetActive(false);
        }
        panel.buttons.erase(panel.buttons.begin() + BM_FISH);
    };
    removeThird(*tabs);
    // The first linked panel loses the same button, so that equal indexes in both panels keep
    // meaning the same tab.
    if (!tabs->linkedPanels.empty() && tabs->linkedPanels.front()) {
        removeThird(*tabs->linkedPanels.front());
    }
}

std::vector<std::shared_ptr<Item>> ChatRequestItemWindow::GetAllAvailableItems(const std::string& type)
{
    std::vector<std::shared_ptr<Item>> found;
    if (Game::Static == nullptr || Game::Static->Items == nullptr) {
        return found;
    }
    const int level = RequestPlayerLevel();
    for (const auto& item : Game::Static->Items->AllItems()) {
        // The needed level itself is enough: at level 7 an item needing 7 is offered and one
        // needing 8 is not.
        if (item != nullptr && item->Type == type && item->NeedLevel <= level) {
            found.push_back(item);
        }
    }
    return found;
}

void ChatRequestItemWindow::OnBookmarkClick(int bookmark)
{
    // Clicking the open tab neither refills the grid nor plays the sound.
    if (bookmark == CurrentBookmark) {
        return;
    }
    CurrentBookmark = bookmark;
    // Keeps the index within TAB_ITEM_TYPES for the lookup that follows.
    if (bookmark < BM_SILO || bookmark > BM_FISH) {
        return;
    }
    std::vector<std::shared_ptr<Item>> items = GetAllAvailableItems(TAB_ITEM_TYPES[static_cast<std::size_t>(bookmark)]);
    // A maximum of zero or less means the item cannot be requested. Dropping these also ensures
    // that OnChangeCount has a maximum of at least 1 for items picked from the grid.
    std::erase_if(items, [](const auto& item) { return item->CommunityRequestMax <= 0; });
    // Items the player holds least of come first. Counts of 5, 0 and 2 are shown as 0, 2, 5, and
    // equal counts keep the order of the static data.
    std::stable_sort(items.begin(), items.end(), [](const auto& x, const auto& y) { return RequestHeldCount(*x) < RequestHeldCount(*y); });
    _shownItems = items;
    if (ScrollViewAdvanced* grid = scrollViewAdvanced.Get()) {
        // The grid takes untyped pointers; each shared_ptr<void> still shares ownership of its
        // item.
        std::vector<std::shared_ptr<void>> data(items.begin(), items.end());
        // Removes the previous tab's cells before the new ones are made.
        grid->Clear();
        grid->Init(&data);
    }
    if (TabPanel* tabs = inactiveTabPanel.Get()) {
        tabs->Set(bookmark);
    }
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickBookmark();
    }
}

void ChatRequestItemWindow::OnChoosenItem(const std::shared_ptr<Item>& item)
{
    if (item == nullptr) {
        // No choice, as after Close, hides the whole block, so its old name, icon and count need
        // no reset.
        WindowLayout::SetActive(selectedItemContainer.Get(), false);
        return;
    }
    // Starts at half the maximum: 10 gives 5, and 5 gives 2 by integer division. A maximum of 1
    // gives 0, which the call below raises to 1.
    CurCount = item->CommunityRequestMax / 2;
    // A change of zero does not step the amount but brings it into range, writes the label and
    // sets both buttons.
    OnChangeCount(0);
    WindowLayout::SetActive(selectedItemContainer.Get(), true);
    WindowLayout::SetText(itemName, item->Name());
    if (engine::Image* icon = itemIcon.Get()) {
        // A failed load is swallowed here; the name and count are shown regardless and the item
        // can still be requested.
        IconPlacer::LoadItemImage(icon, *item).Catch([](const std::exception_ptr&) {});
    }
}

void ChatRequestItemWindow::OnChangeCount(int delta)
{
    const std::shared_ptr<Item>& item = ChoosenItem.Value();
    if (item == nullptr) {
        return;
    }
    // Holds the amount between 1 and the item's maximum. With a maximum of 5, plus at 5 stays at 5
    // and minus at 1 stays at 1.
    CurCount = std::min(item->CommunityRequestMax, std::max(1, CurCount + delta));
    WindowLayout::SetText(itemCount, "x" + std::to_string(CurCount));
    // Each button is disabled at its own end of the range; with a maximum of 1 both are.
    SetRequestButtonEnabled(btnMinus.Get(), CurCount > 1);
    SetRequestButtonEnabled(btnPlus.Get(), CurCount < item->CommunityRequestMax);
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundClickIcons();
    }
}

void ChatRequestItemWindow::OnRequestClick()
{
    // A copy of the pointer, not a reference, because Close sets ChoosenItem to null and the item
    // is still needed afterwards.
    const std::shared_ptr<Item> item = ChoosenItem.Value();
    if (item == nullptr) {
        return;
    }
    const int count = CurCount;
    const bool byTicket = _byTicket;
    // Closes without waiting for the request. From here on only the local copies are used, so the
    // rest does not depend on the window's state.
    Close();
    if (Game::User != nullptr && Game::User->Chat != nullptr) {
        // The result is not awaited and a failure is dropped, so the player gets no message about
        // it from here.
        Game::User->Chat->SendItemRequest(item, count, byTicket).Catch([](const std::exception_ptr&) {});
    }
}

void ChatRequestItemWindow::Close()
{
    // The base class closes first and the choice is cleared after it. While still subscribed,
    // OnChoosenItem reacts to the null by hiding the selected item's block.
    AbstractWindow::Close();
    // The cells stop following the choice with it.
    ChoosenItem.SetValue(nullptr);
}

void ChatRequestItemWindow::OnShowPlaySound()
{
    if (SoundManager* sound = Game::Sound.Get()) {
        sound->PlaySoundProhibited();
    }
}

void ChatRequestItemWindow::OnDestroy()
{
    // The click and choice callbacks hold a raw this, so they are cut off before the base class
    // tears the window down.
    _subscriptions.Dispose();
    AbstractWindow::OnDestroy();
}
