/*
 * Shows a workers house, what its next level needs, and a button that hires by upgrading the
 * house. Of opens the window and Init binds it to the house, builds the item rows and subscribes
 * to user updates. Each update goes through OnUpdate, which redraws count, items, level panel and
 * button from _userMapObject. A hire runs through OnUpgradeClick, which buys what is missing if
 * needed, then sends the upgrade and closes. Callbacks that may run late hold a handle to the
 * window and do nothing once it is gone.
 */
#include "UI/Screens/Workers/WorkersWindow.h"

#include "Game.h"
#include "Map/MapObject.h"
#include "Static/Entities/Entity.h"
#include "Static/Entities/EntityLevel.h"
#include "Static/Entities/EntityWorkerHouse.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "UI/ControlElements/BasicButton.h"
#include "UI/ControlElements/ButtonTextIcon.h"
#include "UI/IconPlacer.h"
#include "UI/IconStandIn.h"
#include "UI/Screens/Storage/StorageUpgradeWindow.h"
#include "UI/Screens/Workers/WorkersHelpWindow.h"
#include "UI/Screens/Workers/WorkersWindowItem.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/Components/WindowTemplates.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "UI/WindowsSystem/WindowLayout.h"
#include "User/Map/UserMapObjectWorkersHouse.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <cmath>
#include <stdexcept>
#include <string>

namespace {

constexpr float WORKERS_ROW_SPACING = 20;

// Passed to the template loader in OnAwake; the component added here is the one Init looks for on
// each row it instantiates.
void AttachWorkersRow(engine::GameObject& root) { root.AddComponent<WorkersWindowItem>(); }

engine::RectTransform* WorkersRect(engine::GameObject& root, std::string_view name)
{
    engine::GameObject* node = WindowLayout::Node(root, name);
    return node != nullptr ? &engine::RectTransform::Ensure(*node) : nullptr;
}

} // namespace

engine::Promise<WorkersWindow*> WorkersWindow::Of(MapObject& house)
{
    WindowsController* windows = Game::Windows();
    if (windows == nullptr) {
        return engine::Promise<WorkersWindow*>::Rejected(std::make_exception_ptr(std::runtime_error("no windows")));
    }
    return Of(*windows, house);
}

engine::Promise<WorkersWindow*> WorkersWindow::Of(WindowsController& windows, MapObject& house)
{
    // The house is held by a handle, not owned, so it may disappear while the window opens. In
    // that case Init is skipped and the promise returned by the callback still resolves.
    const engine::Handle<MapObject> held(&house);
    return windows.ScreenChangeAsync<WorkersWindow>(
        false,
        [held](WorkersWindow& window) {
            if (MapObject* target = held.Get()) {
                window.Init(*target);
            }
            return engine::Promise<void>::Resolved();
        },
        true, true);
}

void WorkersWindow::OnAwake()
{
    engine::GameObject& root = GetGameObject();
    _title = WindowLayout::TextAt(root, "title");
    _desc = WindowLayout::TextAt(root, "desc");
    _count = WindowLayout::TextAt(root, "count");
    _background = WindowLayout::ImageAt(root, "background");
    _character = WindowLayout::ImageAt(root, "character");
    _house = WorkersRect(root, "house");
    _hireButton = WindowLayout::IconButtonAt(root, "hireButton");
    _helpButton = WindowLayout::BasicButtonAt(root, "helpButton");
    _itemsPanel = WindowLayout::Node(root, "itemsPanel");
    if (_itemsPanel != nullptr) {
        engine::HorizontalLayoutGroup::AddCentredRow(*_itemsPanel, WORKERS_ROW_SPACING);
    }
    _nextLevelPanel = WindowLayout::Node(root, "nextLevelPanel");
    _nextLevelDesc = WindowLayout::TextAt(root, "nextLevelDesc");
    _nextLevelEntity = WorkersRect(root, "nextLevelEntity");
    _itemTemplate = WindowTemplates::Load("Windows/WorkersWindowItem", AttachWorkersRow);
    WindowLayout::AddCloser(*this);
}

void WorkersWindow::Init(MapObject& house)
{
    _mapObject = &house;
    // The cast yields null when the map object is not a workers house. _entity is then null as
    // well, the texts and icons that depend on it are skipped, and OnUpdate returns at once.
    _userMapObject = std::dynamic_pointer_cast<UserMapObjectWorkersHouse>(house.UserMapObject);
    _entity = _userMapObject != nullptr ? _userMapObject->Entity : nullptr;
    if (_entity != nullptr) {
        WindowLayout::SetText(_title, _entity->Name());
        WindowLayout::SetText(_desc, Utils::Localize(_entity->ModelId + "_workers_desc"));
    }
    IconPlacer::LoadFromAssets(_background.Get(), BG_IMAGE).Done();
    if (_entity != nullptr) {
        LoadCharacter(_character.Get(), *_entity);
    }
    if (engine::RectTransform* holder = _house.Get()) {
        // The layout's own x position has to be read before the first OnUpdate, which may
        // overwrite it with 0. It is rounded to a whole number, so 120.4 is kept as 120.
        _houseOffsetPos = static_cast<int>(std::lround(holder->AnchoredPosition().x));
        if (_entity != nullptr) {
            PlaceHouse(*holder, *_entity);
        }
    }
    // Creates a fixed set of ITEM_ROWS rows once; DrawItems later shows or hides them and does not
    // create more. Without a template or a panel, no rows are made and the rest of the window
    // still works.
    for (std::size_t i = 0; i < ITEM_ROWS && _itemTemplate && _itemsPanel != nullptr; ++i) {
        if (auto* row = _itemTemplate->Instantiate(_itemsPanel).GetComponent<WorkersWindowItem>()) {
            _items.push_back(&row->Init(*this));
        }
    }
    if (BasicButton* help = _helpButton.Get()) {
        const engine::Handle<WorkersWindow> self(this);
        _clicks.Add(help->onClick().Subscribe([self](const engine::Unit&) {
            WorkersWindow* window = self.Get();
            // The help opens in the controller that owns this window, and needs the entity to know
            // which pages to load.
            if (window != nullptr && window->_entity != nullptr && window->Controller) {
                WorkersHelpWindow::Of(*window->Controller, *window->_entity, 0).Done();
            }
        }));
    }
    // Draws the first state directly, since the subscription below reports later changes.
    OnUpdate();
    if (Game::User != nullptr) {
        const engine::Handle<WorkersWindow> self(this);
        _userUpdated = Game::User->Updated.Subscribe([self] {
            if (WorkersWindow* window = self.Get()) {
                window->OnUpdate();
            }
        });
    }
}

void WorkersWindow::PlaceHouse(engine::RectTransform& holder, const Entity& entity) const
{
    IconPlacer::InstantiateEntityIconInsideRect(holder, &entity, 0, 5, "st_0", true).Done();
}

// Static, so the other workers windows show the same character. The art's name is the house's
// ModelId plus "_pers", and that name also goes into the portrait used when the art is missing.
void WorkersWindow::LoadCharacter(engine::Image* image, const Entity& house)
{
    const std::string character = house.ModelId + "_pers";
    IconPlacer::LoadOrStandIn(image, CHARACTERS_PATH + character,
        IconStandIn::PortraitOf(CHARACTER_KIND, Utils::Localize("workers_character"), character))
        .Done();
}

// A maxed house gives false, because there is no further level to wait for.
bool WorkersWindow::NeedNextLevelPanel() const
{
    return _userMapObject != nullptr && !_userMapObject->IsMaxed() && !_userMapObject->CanUpgradeByLevel();
}

void WorkersWindow::OnUpdate()
{
    // The Draw methods below use _userMapObject without checking it, so this guard has to stay in
    // front of them.
    if (_userMapObject == nullptr) {
        return;
    }
    DrawCount();
    DrawItems();
    DrawLevelPanel();
    DrawHireButton();
    if (engine::RectTransform* holder = _house.Get()) {
        // A maxed house is moved to x 0; otherwise it returns to the offset saved in Init. The y
        // position is left as it is.
        const float x = _userMapObject->IsMaxed() ? 0.0f : static_cast<float>(_houseOffsetPos);
        holder->SetAnchoredPosition({x, holder->AnchoredPosition().y});
    }
}

// House level 1 stands for no workers, so the counts are level ids minus one. At level 3 with
// level 4 open to the player the text is "2/3"; if level 4 is still locked or does not exist, it
// is "2/2". A house without a level counts as level 1.
void WorkersWindow::DrawCount()
{
    const int level = _userMapObject->Level != nullptr ? _userMapObject->Level->Id : 1;
    const auto next = _userMapObject->NextLevel();
    const int allowed = next != nullptr && _userMapObject->CanUpgradeByLevel() ? next->Id - 1 : level - 1;
    WindowLayout::SetText(_count, std::to_string(level - 1) + "/" + std::to_string(allowed));
}

void WorkersWindow::DrawItems()
{
    WindowLayout::SetActive(_itemsPanel, _userMapObject->CanUpgradeByLevel());
    const auto next = _userMapObject->NextLevel();
    if (next == nullptr) {
        return;
    }
    // A level without BuildItems is treated as an empty list, which hides all the rows.
    const std::vector<ItemCount> needs = next->BuildItems.value_or(std::vector<ItemCount>{});
    for (std::size_t i = 0; i < _items.size(); ++i) {
        // One need shows the first row and hides the second. Needs beyond the number of rows are
        // not displayed here.
        const bool shown = i < needs.size();
        _items[i]->GetGameObject().SetActive(shown);
        if (shown) {
            _items[i]->SetItemCount(needs[i]);
        }
    }
}

void WorkersWindow::DrawLevelPanel()
{
    WindowLayout::SetActive(_nextLevelPanel, NeedNextLevelPanel());
    const auto next = _userMapObject->NextLevel();
    if (next == nullptr) {
        return;
    }
    WindowLayout::SetText(_nextLevelDesc, Utils::Localize("workers_next_level_need", {std::to_string(next->UserLevel)}));
    const std::shared_ptr<::Entity> unlocked = _userMapObject->GetEntityByNextLevel();
    engine::RectTransform* holder = _nextLevelEntity.Get();
    // OnUpdate runs on each user update, so the icon is rebuilt only when the unlocked entity
    // differs from the one already shown.
    if (unlocked == nullptr || holder == nullptr || unlocked == _shownNextEntity) {
        return;
    }
    _shownNextEntity = unlocked;
    // Iterates over a copy of the child list, so destroying a child cannot disturb the loop.
    for (engine::GameObject* child : std::vector<engine::GameObject*>(holder->GetGameObject().Children())) {
        engine::Object::Destroy(child);
    }
    IconPlacer::InstantiateEntityIconInsideRect(*holder, unlocked.get()).Done();
}

// Chooses one of three states in order. A maxed or level-locked house gets "ok", which closes; a
// house whose items are all held gets "hire", which upgrades on one tap; otherwise the crystal
// price is shown and a second tap is required.
void WorkersWindow::DrawHireButton()
{
    ButtonTextIcon* button = _hireButton.Get();
    if (button == nullptr) {
        return;
    }
    // The method runs again on each update, so the previous listeners and double-click state are
    // cleared first. Otherwise one tap could run several actions, or one left over from an earlier
    // state.
    button->onClick().Clear();
    button->ResetDoubleClick();
    const engine::Handle<WorkersWindow> self(this);
    // Wraps a member function so that it runs only while the window exists. A pointer to
    // AbstractWindow::Close fits as well, because a base member pointer converts to the derived
    // type.
    const auto onSelf = [self](void (WorkersWindow::*action)()) {
        return [self, action] {
            if (WorkersWindow* window = self.Get()) {
                (window->*action)();
            }
        };
    };
    engine::Image* icon = button->Icon();
    if (_userMapObject->IsMaxed() || NeedNextLevelPanel()) {
        WindowLayout::SetActive(icon != nullptr ? &icon->GetGameObject() : nullptr, false);
        button->SetText(Utils::Localize("ok"));
        button->onClick().Subscribe([close = onSelf(&AbstractWindow::Close)](const engine::Unit&) { close(); });
        return;
    }
    if (_userMapObject->CanUpgradeByItems()) {
        WindowLayout::SetActive(icon != nullptr ? &icon->GetGameObject() : nullptr, false);
        button->SetText(Utils::Localize("hire"));
        button->onClick().Subscribe([hire = onSelf(&WorkersWindow::OnUpgradeClick)](const engine::Unit&) { hire(); });
        return;
    }
    WindowLayout::SetActive(icon != nullptr ? &icon->GetGameObject() : nullptr, true);
    const std::shared_ptr<Item> crystal = Game::Static != nullptr && Game::Static->Items != nullptr ? Game::Static->Items->Money2() : nullptr;
    if (icon != nullptr && crystal != nullptr) {
        IconPlacer::LoadItemImage(icon, *crystal).Done();
    }
    button->SetText(Utils::Localize("hire_for", {std::to_string(_userMapObject->TotalPrice())}));
    button->SetOnDoubleClick(onSelf(&WorkersWindow::OnUpgradeClick), Utils::Localize("second_tap_to_continue"));
}

// With the items at hand the purchase is skipped by the short-circuit. Otherwise the upgrade is
// sent only if the purchase succeeds, so a refused one leaves the window open and the house
// unchanged.
void WorkersWindow::OnUpgradeClick()
{
    if (_userMapObject == nullptr) {
        return;
    }
    std::vector<ItemCount> missing;
    for (const ItemCount& need : _userMapObject->TotalNeedItems()) {
        // Needs with a count of zero or less are left out, so they are not passed to the shop.
        if (need.Count > 0) {
            missing.push_back(need);
        }
    }
    if (_userMapObject->CanUpgradeByItems() || OnItemBuy(missing)) {
        SendUpgradeQuery();
    }
}

// Needs a non-null _userMapObject, which OnUpgradeClick has checked.
void WorkersWindow::SendUpgradeQuery()
{
    _userMapObject->Upgrade();
    Close();
}

bool WorkersWindow::OnItemBuy(const std::vector<ItemCount>& items)
{
    UserItems* held = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    // An empty list counts as failure, so a house that cannot be upgraded and lacks no item does
    // not trigger an upgrade.
    return held != nullptr && !items.empty() && held->BuyItemsFromShopItem(items);
}

void WorkersWindow::OnDestroy()
{
    // User data can outlive the window, so its subscription is ended here along with the button
    // listeners.
    _userUpdated.Dispose();
    _clicks.Dispose();
    AbstractWindow::OnDestroy();
}
