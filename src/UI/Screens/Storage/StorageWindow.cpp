/*
 * Shows one storage at a time: the typed Init overloads store the object and a type string, and
 * that string then selects the tabs, the items, the skin and the image folder. InitInner attaches
 * the listeners, then draws the capacity, the tabs, the cells and the skin in that order. A tab
 * click passes through ShowByBookmark to FillList, while storage, item and upgrade window events
 * return through Redraw or DrawCapacity. An active skin also runs a timer that redraws its block
 * and ends itself when the skin's time is up.
 */
#include "UI/Screens/Storage/StorageWindow.h"

#include "Events/EventController.h"
#include "Events/GameEvents.h"
#include "Game.h"
#include "Map/MapEvents.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/SkinItem.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/General/ScrollViewAdvanced.h"
#include "UI/IconPlacer.h"
#include "UI/ItemsIconFactory.h"
#include "UI/Screens/Storage/StorageTab.h"
#include "UI/Screens/Storage/StorageTabView.h"
#include "UI/Screens/Storage/StorageUpgradeWindow.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowsControllerExtension.h"
#include "User/Map/UserMapObjectFishStorage.h"
#include "User/Map/UserMapObjectShed.h"
#include "User/Map/UserMapObjectSilo.h"
#include "User/Map/UserMaps.h"
#include "User/Map/UserSkin.h"
#include "User/Map/UserSkins.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserStorageBookmark.h"
#include "User/UserStorageBookmarks.h"
#include "Utils/TextFormatting.h"
#include "Utils/Utils.h"

#include "engine/core/FrameStreams.h"
#include "engine/core/Promise.h"
#include "engine/core/Unit.h"
#include "engine/core/Vector.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

#include <algorithm>
#include <functional>
#include <utility>

namespace {

// Registers the storage window's three listeners and removes them when destroyed.
struct StorageWindowListeners {
    // Both callbacks are copied into the delegates, but the window is kept by reference, so it
    // must outlive this object; the window ensures that by owning it through _listeners.
    StorageWindowListeners(StorageWindow& window, std::function<void()> redraw, std::function<void()> drawCapacity)
        : ObjectUpdate(&window,
              [&window, redraw](const MapEvents::UserMapObjectUpdate& event) {
                  // The shown object is read when the event arrives, so a later Init is followed
                  // without registering again. The null test keeps an empty event from matching a
                  // window that has no object yet.
                  if (event.UserMapObject != nullptr && event.UserMapObject == window.userMapObject) {
                      redraw();
                  }
              })
        , ItemExchanged(&window, [drawCapacity](const GameEvents::OnItemExchanged&) { drawCapacity(); })
    {
        if (EventController::Instance() != nullptr) {
            EventController::RemoveListener(ObjectUpdate);
            EventController::AddListener(ObjectUpdate);
            EventController::RemoveListener(ItemExchanged);
            EventController::AddListener(ItemExchanged);
        }
    }
    ~StorageWindowListeners()
    {
        // The controller is looked up again because it may have gone since the constructor ran.
        if (EventController::Instance() != nullptr) {
            EventController::RemoveListener(ObjectUpdate);
            EventController::RemoveListener(ItemExchanged);
        }
    }
    // Two copies would both run the removal in the destructor, so a registered pair has exactly
    // one owner.
    StorageWindowListeners(const StorageWindowListeners&) = delete;
    StorageWindowListeners& operator=(const StorageWindowListeners&) = delete;

    EventController::EventDelegate<MapEvents::UserMapObjectUpdate> ObjectUpdate;
    EventController::EventDelegate<GameEvents::OnItemExchanged> ItemExchanged;
};

// Compares the node's own flag first, so frequent callers such as the scroll handler cause no
// repeated SetActive calls. A node absent from the layout is ignored.
void ShowStorageNode(engine::GameObject* node, bool shown)
{
    if (node != nullptr && node->ActiveSelf() != shown) {
        node->SetActive(shown);
    }
}

void SetStorageText(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
    }
}

} // namespace

StorageWindow* StorageWindow::Of(WindowsController& windows, const std::shared_ptr<UserMapObjectStorage>& storage,
    const std::optional<ServerLogsParams::Map>& addLogParams)
{
    return windows.ScreenChange<StorageWindow>(
        true,
        [storage](StorageWindow& window) {
            // The runtime type picks the Init overload. A null storage, or one of another kind,
            // matches no branch and leaves the window without an object or type.
            if (auto shed = std::dynamic_pointer_cast<UserMapObjectShed>(storage)) {
                window.Init(shed);
            } else if (auto silo = std::dynamic_pointer_cast<UserMapObjectSilo>(storage)) {
                window.Init(silo);
            } else if (auto fish = std::dynamic_pointer_cast<UserMapObjectFishStorage>(storage)) {
                window.Init(fish);
            }
        },
        false, addLogParams);
}

// The skin timer, the upgrade click and the listeners outlive the window unless ended here.
StorageWindow::~StorageWindow()
{
    timerDis.Dispose();
    _upgradeClick.Dispose();
    _windowClosed.Dispose();
    _listeners.reset();
}

void StorageWindow::OnAwake()
{
    ScaleOnAppear = false;
    BindLayout();
}

// Closing the upgrade window, whatever it did, and changes of the storage or of the goods redraw the capacity;
// the cells follow their own counts.
void StorageWindow::ListenToChanges()
{
    // An update of the object redraws the capacity and the skin block, as its level feeds both; an
    // item exchange can only change the count, so it redraws the capacity alone.
    _listeners = std::make_shared<StorageWindowListeners>(
        *this, _alive.Wrap([this] { Redraw(); }), _alive.Wrap([this] { DrawCapacity(IsMaxLevel()); }));
    _windowClosed.Dispose();
    WindowsController* windows = Controller ? Controller.Get() : Game::Windows();
    if (windows != nullptr) {
        _windowClosed = windows->SubscribeClosed(_alive.Wrap([this](const IServerLogsClip* window) {
            // Closings of other windows are filtered out by the cast, which also yields null for a
            // null pointer.
            if (dynamic_cast<const StorageUpgradeWindow*>(window) != nullptr) {
                Redraw();
            }
        }));
    }
}

void StorageWindow::Redraw()
{
    // The level is read anew, so an upgrade that reaches the last level moves the text to the big
    // label.
    DrawCapacity(IsMaxLevel());
    DrawBySkin();
}

void StorageWindow::Init(const std::shared_ptr<UserMapObjectShed>& shed)
{
    // The literal is the lookup key for bookmarks, items and skin as well as the image folder
    // name, so it has to match the spelling used there.
    InitStorage(shed, "shed");
}

void StorageWindow::Init(const std::shared_ptr<UserMapObjectSilo>& silo)
{
    InitStorage(silo, "silos");
}

void StorageWindow::Init(const std::shared_ptr<UserMapObjectFishStorage>& fishStorage)
{
    InitStorage(fishStorage, "fishstorage");
}

// The storage must not be null, because its entity is read directly. Object and type are stored
// first since the calls below read them from the members.
void StorageWindow::InitStorage(std::shared_ptr<UserMapObjectStorage> storage, std::string type)
{
    userMapObject = std::move(storage);
    Type = std::move(type);
    SetupUpgradeButton(!IsMaxLevel());
    InitInner(userMapObject->Entity != nullptr ? userMapObject->Entity->Name() : std::string(), IsMaxLevel());
}

bool StorageWindow::IsMaxLevel() const
{
    // A window without an object counts as being at the last level, so no upgrade is offered for
    // it.
    return userMapObject == nullptr || userMapObject->NextLevel() == nullptr;
}

std::string StorageWindow::GetImagePath(const std::string& name) const
{
    // With Type "shed" and name "x_top" the result is "img/storage/shed/x_top".
    return STORAGE_PATH + Type + "/" + name;
}

namespace {

// A list whose cells all fit has nowhere to scroll: both of its ends are reached.
const engine::ScrollRect* StorageScrollThatMoves(const ScrollViewAdvanced* list)
{
    const engine::ScrollRect* rect = list != nullptr ? list->ScrollRect() : nullptr;
    if (rect == nullptr || rect->Content() == nullptr) {
        return nullptr;
    }
    // Equal widths also count as fitting: content 1000 wide in a viewport of 1000 gives null, 1001
    // gives the rect.
    return rect->Content()->Size().x > rect->Viewport().Size().x ? rect : nullptr;
}

} // namespace

bool StorageWindow::AtStartOfScroll() const
{
    const engine::ScrollRect* rect = StorageScrollThatMoves(scrollViewAdvanced.Get());
    // The position runs from 0 to 1, and the margin absorbs small offsets: 0.005 still counts as
    // the start.
    return rect == nullptr || rect->HorizontalNormalizedPosition() <= 0.01f;
}

bool StorageWindow::AtEndOfScroll() const
{
    const engine::ScrollRect* rect = StorageScrollThatMoves(scrollViewAdvanced.Get());
    return rect == nullptr || rect->HorizontalNormalizedPosition() >= 0.99f;
}

// The order matters: the tabs are built from _userBms, the first selection marks those tabs, and
// the skin comes after the title because an active skin replaces the title with its own name.
void StorageWindow::InitInner(const std::string& name, bool maxLevel)
{
    ListenToChanges();
    SetStorageText(title.Get(), name);
    if (ScrollViewAdvanced* list = scrollViewAdvanced.Get(); list != nullptr && list->ScrollRect() != nullptr) {
        _subscriptions.Add(list->ScrollRect()->OnValueChanged().Subscribe([this](const engine::Vector2&) {
            UpdateScrollButtons();
        }));
    }
    _userBms = Game::User != nullptr && Game::User->StorageBookmarks != nullptr ? Game::User->StorageBookmarks->GetAllAvailableByType(Type)
                                                      : UserStorageBookmarks::Tabs{};
    DrawCapacity(maxLevel);
    FillBookmarks();
    FirstShowByBookmark();
    DrawBySkin();
    SetupScrollButtons();
    // The arrows depend on the width of the content that has just been refilled, so they are
    // judged one frame later.
    Utils::NextFrame().Then(_alive.Wrap([this] { UpdateScrollButtons(); })).Done();
}

std::int32_t StorageWindow::PlayerCapacity(const UserMapObjectStorage* storage)
{
    UserMaps* maps = Game::User != nullptr ? Game::User->Maps.get() : nullptr;
    if (maps == nullptr || storage == nullptr) {
        return 0;
    }
    std::shared_ptr<UserMapObjectStorage> own;
    // The argument only tells the kind; the number is taken from the player's own object of that
    // kind, and is 0 when the player has none.
    if (dynamic_cast<const UserMapObjectShed*>(storage) != nullptr) {
        own = maps->Shed();
    } else if (dynamic_cast<const UserMapObjectSilo*>(storage) != nullptr) {
        own = maps->Silo();
    } else if (dynamic_cast<const UserMapObjectFishStorage*>(storage) != nullptr) {
        own = maps->FishStorage();
    }
    return own != nullptr ? own->Capacity() : 0;
}

void StorageWindow::DrawCapacity(bool maxLevel)
{
    // Without a user both labels and their containers stay as they were.
    if (Game::User == nullptr) {
        return;
    }
    const std::int32_t room = PlayerCapacity(userMapObject.get());
    const int current = Game::User->Items != nullptr ? Game::User->Items->GetItemsByTypeCount(Type, true, 1) : 0;
    // With 45 goods and room for 100 the text ends in "45/100". Neither number is clamped, so a
    // count above the room is shown as it is.
    const std::string text = Utils::Localize("capacity") + " " + std::to_string(current) + "/" + std::to_string(room);
    SetStorageText(maxLevel ? capacityBig.Get() : capacity.Get(), text);
    // Exactly one of the two containers is shown, the one whose label was just written.
    ShowStorageNode(capacityBigContainer, maxLevel);
    ShowStorageNode(capacityContainer, !maxLevel);
}

void StorageWindow::FillBookmarks()
{
    for (engine::GameObject* container : {activeTabsContainer, inactiveTabsContainer}) {
        if (container == nullptr) {
            continue;
        }
        // The loop runs over a copy, so a destroy that changes the container's child list cannot
        // upset the iteration.
        for (engine::GameObject* child : std::vector<engine::GameObject*>(container->Children())) {
            engine::Object::Destroy(child);
        }
    }
    _bookmarks.clear();
    for (const auto& bookmark : _userBms) {
        // A bookmark gets two views, one in each container. A missing template or container gives
        // a null view, which is passed on to the tab as such.
        auto* active = activeTabPf && activeTabsContainer != nullptr
            ? activeTabPf->Instantiate(activeTabsContainer).GetComponent<StorageTabView>()
            : nullptr;
        auto* inactive = inactiveTabPf && inactiveTabsContainer != nullptr
            ? inactiveTabPf->Instantiate(inactiveTabsContainer).GetComponent<StorageTabView>()
            : nullptr;
        // The callback holds its own reference to the bookmark and passes force as false, so
        // clicking the current tab does not refill the list.
        _bookmarks.emplace_back(std::make_unique<StorageTab>(bookmark, active, inactive,
            _alive.Wrap([this, bookmark] { ShowByBookmark(bookmark, false); })));
    }
}

void StorageWindow::FirstShowByBookmark()
{
    if (_curBookmark != nullptr) {
        // A selection survives a new Init when the same bookmark object is still listed: with tabs
        // A, B, C and B selected, B stays; if B is gone, A is chosen. The comparison is by
        // pointer, not by content.
        if (std::find(_userBms.begin(), _userBms.end(), _curBookmark) != _userBms.end()) {
            ShowByBookmark(_curBookmark, true);
            return;
        }
        _curBookmark = nullptr;
    }
    if (!_userBms.empty()) {
        _curBookmark = _userBms.front();
        // Force is needed because _curBookmark already equals the argument, and an unforced call
        // would return before drawing anything.
        ShowByBookmark(_curBookmark, true);
        return;
    }
    // With no tabs at all, the list falls back to the items of the storage's type.
    FillList();
}

void StorageWindow::ShowByBookmark(const std::shared_ptr<UserStorageBookmark>& bookmark, bool force)
{
    if (!force && bookmark == _curBookmark) {
        return;
    }
    for (const auto& tab : _bookmarks) {
        tab->SetActive(bookmark);
    }
    // Must be set before FillList, which takes its items from the current bookmark.
    _curBookmark = bookmark;
    FillList();
}

void StorageWindow::FillList()
{
    std::vector<std::shared_ptr<Item>> items;
    if (_curBookmark != nullptr) {
        items = _curBookmark->GetAllAvailableItems();
    } else if (Game::User != nullptr && Game::User->Items != nullptr) {
        items = Game::User->Items->GetAllAvailableItemsByType(Type, 1);
    }
    // The list works on untyped pointers, so a cell has to treat its entry as an Item and accept
    // null for an empty place.
    std::vector<std::shared_ptr<void>> cells(items.begin(), items.end());
    // Short lists are padded with null entries: 5 items give 18 cells, 13 of them empty, while 20
    // items stay 20.
    if (cells.size() < MIN_CELLS_COUNT) {
        cells.resize(MIN_CELLS_COUNT);
    }
    if (ScrollViewAdvanced* list = scrollViewAdvanced.Get()) {
        list->Init(&cells);
    }
}

void StorageWindow::DrawBySkin()
{
    // Stopping the old timer first means that repeated calls leave at most one running, and none
    // when no skin is active.
    timerDis.Dispose();
    const UserSkins* skins = Game::User != nullptr ? Game::User->Skins.get() : nullptr;
    const std::shared_ptr<UserSkin> skin = skins != nullptr ? skins->GetSkinByType(Type) : nullptr;
    const bool active = skin != nullptr && skin->TimeLeft() > 0;
    ShowStorageNode(skinImage.Get() != nullptr ? &skinImage->GetGameObject() : nullptr, active);
    // The parent is switched instead of the text, so whatever surrounds the bonus disappears with
    // it.
    ShowStorageNode(bonus.Get() != nullptr ? bonus->GetGameObject().Parent() : nullptr, active);
    ShowStorageNode(timer.Get() != nullptr ? &timer->GetGameObject() : nullptr, active);
    ShowStorageNode(clockIcon, active);
    if (!active) {
        return;
    }
    // Captures the skin by shared pointer, which keeps it alive for as long as the timer holds
    // this lambda.
    const auto drawTime = [this, skin] {
        SetStorageText(timer.Get(), TextFormatting::GetCharNumericTime(skin->TimeLeft(), true, 2, true));
    };
    // Drawn at once, so the label does not show old text until the first tick.
    drawTime();
    if (const std::shared_ptr<SkinItem> item = skin->Item()) {
        SetStorageText(title.Get(), item->Name());
        // The bonus belongs to the storage's level, not to the skin: a value of 25 shows "+25",
        // and a missing level shows "+0".
        const int slotsBonus = userMapObject != nullptr && userMapObject->Level != nullptr ? userMapObject->Level->SkinSlotsBonus : 0;
        SetStorageText(bonus.Get(), "+" + std::to_string(slotsBonus));
        // ReplaceIcon wins over ModelId when it is set; an icon "a" for a "shed" loads
        // "img/storage/shed/a_top".
        const std::string icon = item->ReplaceIcon.empty() ? item->ModelId : item->ReplaceIcon;
        IconPlacer::LoadOrStandIn(skinImage.Get(), GetImagePath(icon + "_top"), ItemsIconFactory::StandInFor(*item)).Done();
    }
    timerDis = engine::FrameStreams::Interval(1.0f, _alive.Wrap([this, skin, drawTime] {
        if (skin->TimeLeft() > 0) {
            drawTime();
            return;
        }
        timerDis.Dispose();
        // The room includes the skin's bonus, so it is redrawn on expiry. DrawBySkin then hides
        // the block, or starts over if another skin is active by now.
        DrawCapacity(IsMaxLevel());
        DrawBySkin();
    }));
}

void StorageWindow::SetupUpgradeButton(bool show)
{
    SetStorageText(buttonUpgradeText.Get(), Utils::Localize("upgrade"));
    BasicButton* button = buttonUpgrade.Get();
    if (button == nullptr) {
        return;
    }
    // Dropping the previous subscription keeps one click from upgrading twice after a second Init.
    _upgradeClick.Dispose();
    _upgradeClick = button->onClick().Subscribe(_alive.Wrap([this](const engine::Unit&) {
        const std::shared_ptr<EntityLevel> next = userMapObject != nullptr ? userMapObject->NextLevel() : nullptr;
        // A next level that needs no items is bought on the spot; otherwise the upgrade screen
        // opens. The next level is read at click time, and a non-null one implies that
        // userMapObject is set.
        if (next != nullptr && (!next->BuildItems || next->BuildItems->empty())) {
            userMapObject->Upgrade();
            return;
        }
        if (WindowsController* windows = Game::Windows(); windows != nullptr && userMapObject != nullptr) {
            WindowsControllerExtension::OpenSiloShedUpgradeScreen(*windows, *userMapObject, false);
        }
    }));
    ShowStorageNode(&button->GetGameObject(), show);
}

void StorageWindow::SetupScrollButtons()
{
    const auto push = [this](float velocity) {
        ScrollViewAdvanced* list = scrollViewAdvanced.Get();
        engine::ScrollRect* rect = list != nullptr ? list->ScrollRect() : nullptr;
        if (rect == nullptr) {
            return;
        }
        // Moves the position just off an exact end before the push, 0 to 0.0001 and 1 to 0.9999.
        // Both values stay inside the 0.01 margin of the arrow checks.
        rect->SetHorizontalNormalizedPosition(std::clamp(rect->HorizontalNormalizedPosition(), 0.0001f, 0.9999f));
        rect->SetVelocity({velocity, 0});
    };
    if (BasicButton* left = scrollLeft.Get()) {
        // A positive velocity carries the content to the right and reveals its left part; the
        // right button uses the opposite sign.
        _subscriptions.Add(left->onClick().Subscribe([push](const engine::Unit&) { push(BTN_SCROLL_SPEED); }));
    }
    if (BasicButton* right = scrollRight.Get()) {
        _subscriptions.Add(right->onClick().Subscribe([push](const engine::Unit&) { push(-BTN_SCROLL_SPEED); }));
    }
}

// An arrow is shown only while there is something left on its side. When all cells fit, both end
// checks are true and both arrows vanish.
void StorageWindow::UpdateScrollButtons()
{
    if (BasicButton* left = scrollLeft.Get()) {
        ShowStorageNode(&left->GetGameObject(), !AtStartOfScroll());
    }
    if (BasicButton* right = scrollRight.Get()) {
        ShowStorageNode(&right->GetGameObject(), !AtEndOfScroll());
    }
}
