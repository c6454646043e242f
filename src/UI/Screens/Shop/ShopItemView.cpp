/*
 * Turns a shop entry into a drawn cell and turns a drag or tap on that cell into a build or an
 * unlock. SetData leads to Init, which picks the state first, because the drawing, the
 * availability and the gestures all depend on it. Views are refilled with other entries, so Init
 * replaces the listeners of the previous fill, while InitOnce wires the drag events a single time.
 * A static list and count of dragged views link all cells. Icon loading, the delayed clearing of
 * the "new" mark and the unlock answer finish later and hold handles or weak pointers instead of
 * the view itself.
 */
#include "UI/Screens/Shop/ShopItemView.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "GameLogger.h"
#include "IsoEngine/IsoViewPort.h"
#include "Map/Editor/EditorController.h"
#include "Map/Editor/MapObjectEditorWrapper.h"
#include "Map/MapBase.h"
#include "Map/MapObject.h"
#include "Network/Queries/GameNetwork.h"
#include "Network/Queries/Operations/Api/Items/ShopItemUnlockOperation.h"
#include "Network/Queries/QueryManager.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/Item.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/Shop/ShopPlayer.h"
#include "UI/General/DragItem.h"
#include "UI/IconPlacer.h"
#include "UI/Screens/Shop/ShopItemState.h"
#include "UI/Screens/Shop/ShopScreen.h"
#include "UI/Utils/DragItemWIthScroll.h"
#include "UI/Utils/RectFitter.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/GameChecks.h"
#include "User/ServerDataUpdater.h"
#include "User/Shop/UserShop.h"
#include "User/UserData.h"
#include "User/UserItems.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/core/Waits.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Object.h"
#include "engine/scene/SkeletonGraphic.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

// Holds raw pointers, so a view has to leave the list before it dies; EndSubscriptions sees to
// that. The count beside it mirrors the list's size and exists so that views can subscribe to it.
std::vector<ShopItemView*> ShopItemView::_draggingItems;
engine::ReactiveProperty<int> ShopItemView::_draggingItemsCount{0};

namespace {

constexpr float SHOP_ENTRY_ICON_BORDER = 5;
constexpr float SHOP_ENTRY_CAMERA_MOVE = 0.1f;
// A map limit of this size or more counts as no limit: 998 still shows the "count/max" text, 999
// hides it.
constexpr int SHOP_ENTRY_UNLIMITED = 999;
constexpr engine::Color SHOP_ENTRY_LOCKED_TINT{0.7f, 0.7f, 0.7f, 0.5f};
constexpr float SHOP_ENTRY_SQUARE_MIN = 0.9f;
constexpr float SHOP_ENTRY_SQUARE_MAX = 1.1f;
constexpr float SHOP_ENTRY_SQUARE_BORDER = 20;

// The build item is counted on the current map's area together with the farm's.
bool ShopEntryHoldsBuildItem(const Entity& entity)
{
    const UserItems* items = Game::User != nullptr ? Game::User->Items.get() : nullptr;
    const MapBase* map = Game::Map();
    // Without a map the count is taken for area 1.
    const int area = map != nullptr ? map->Id() : 1;
    return items != nullptr && entity.EntityBuildItem != nullptr
        && items->GetCountFromAreaAndMain(entity.EntityBuildItem->Id, false, area) >= 1;
}

// A locker's price comes before the build price, so a locked entry shows what unlocking costs.
// StartBuild does not use this and reads the entry's own price.
std::optional<ItemCount> ShopEntryPrice(const ShopItemEntity& item)
{
    if (item.Locker) {
        return item.Locker->Price();
    }
    const std::optional<ItemFCount> price = item.Price();
    return price ? std::optional<ItemCount>(*price) : std::nullopt;
}

// Colours one skeleton graphic found under the icon and the images sitting on the icon's children.
// White is passed for entries that are not locked.
void ShopEntryTint(engine::GameObject& iconObject, engine::Color color)
{
    if (auto* graphic = iconObject.GetComponentInChildren<engine::SkeletonGraphic>(true)) {
        graphic->SetColor(color);
    }
    for (engine::GameObject* child : iconObject.Children()) {
        if (auto* image = child->GetComponent<engine::Image>()) {
            image->SetColor(color);
        }
    }
}

// A nearly square icon is scaled to fill its place, less a wider border.
void ShopEntryFitSquare(engine::RectTransform& iconRect, const engine::RectTransform* place)
{
    const engine::Vector2 size = iconRect.Size();
    // Guards the division below; an icon without height keeps the scale it was given.
    if (size.y <= 0) {
        return;
    }
    const float ratio = size.x / size.y;
    // Both bounds are exclusive. An icon of 95 by 100 has the ratio 0.95 and is refitted; one of
    // 120 by 100 has 1.2 and stays as IconPlacer made it.
    if (ratio > SHOP_ENTRY_SQUARE_MIN && ratio < SHOP_ENTRY_SQUARE_MAX) {
        RectFitter::FitRectTransformScale(&iconRect, place, SHOP_ENTRY_SQUARE_BORDER);
    }
}

} // namespace

void ShopItemView::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    // The cast is unchecked, so the list must hand over nothing but ShopItemEntity pointers. A
    // null pointer is accepted and leads to NONE_STATE.
    Init(std::static_pointer_cast<ShopItemEntity>(data));
    SetDragTargets(dragItem.Get(), dragPlane, endDragArea);
}

// Each call adds new components, so it should run once per template. Without the node both
// returned pointers are null, which SetDragTargets and EnableDrags accept.
ShopItemView::DragParts ShopItemView::AttachDrags(engine::GameObject& root, const engine::Handle<engine::RectTransform>& icon)
{
    engine::GameObject* dragNode = root.Find("dragItem");
    if (dragNode == nullptr) {
        return {};
    }
    auto& drag = dragNode->AddComponent<DragItem>();
    drag.draggingItem = icon;
    drag.checkIfInsideRectInsteadOfRaycast = true;
    drag.reachingCancelMeansSuccess = true;
    return {&drag, &dragNode->AddComponent<DragItemWIthScroll>()};
}

void ShopItemView::SetDragTargets(DragItem* drag, const engine::Handle<engine::RectTransform>& plane,
    const engine::Handle<engine::RectTransform>& endArea)
{
    if (drag != nullptr) {
        drag->dragPlaneRect = plane;
        drag->cancelDragOnEnter = endArea;
    }
}

// The order of the tests is the rule, since the first match wins. The result is a view of one of
// the class's constants, so currentState can keep it without owning the text.
std::string_view ShopItemView::CalculateState(const ShopItemEntity& item)
{
    const std::shared_ptr<Entity> entity = item.Entity();
    if (entity == nullptr) {
        return NONE_STATE;
    }
    const int level = ShopPlayer::Level();
    // Academy buildings are settled entirely in this block and never reach the level, locker,
    // storage or price rules. One already on the map is at its maximum; otherwise the player needs
    // both the academy level and the build item, and an entity with no known academy level stays
    // in NEED_ACADEMY_STATE.
    if (entity->IsAcademyBuilding()) {
        if (item.CurrentCountOnMap() > 0) {
            return MAX_STATE;
        }
        const std::optional<int> academyLevel = ShopPlayer::AcademyNeedLevel(*entity);
        return academyLevel && level >= *academyLevel && ShopEntryHoldsBuildItem(*entity) ? AVAILABLE_STATE
                                                                                           : NEED_ACADEMY_STATE;
    }
    // Level is tested before the locker, and the locker before the map limit. At level 5 an entry
    // that needs level 7 gets NEED_LEVEL_STATE even if it also has a locker.
    if (level < item.NeedLevel()) {
        return NEED_LEVEL_STATE;
    }
    if (item.Locker) {
        return item.Locker->CanUnlock() ? UNLOCK_STATE : LOCKED_STATE;
    }
    if (!item.CanBuildByCount()) {
        // A result below 1 means that no later level raises the limit. If it is 8, for example,
        // the entry promises more copies at level 8 instead of showing the maximum.
        return entity->GetNewCountUserLevel(level) < 1 ? MAX_STATE : PLUS_LEVEL_STATE;
    }
    if (ShopPlayer::InStore(*entity) > 0) {
        return STORAGE_STATE;
    }
    const std::optional<ItemFCount> price = item.Price();
    // A missing price and a price with a count of 0 are both free.
    return price && price->Count != 0 ? AVAILABLE_STATE : FREE_STATE;
}

void ShopItemView::Init(std::shared_ptr<ShopItemEntity> item)
{
    // A refilled view may still be listed as dragged for its previous entry; it has to leave
    // before the entry changes, or the shared count would stay too high.
    RemoveFromObservable();
    _shopItem = std::move(item);
    currentState = _shopItem != nullptr ? CalculateState(*_shopItem) : NONE_STATE;
    InitOnce();
    DrawByState();
    ClearNewMarkLater();
    // Reads currentState through touchEnabled and Available, so it must follow CalculateState. It
    // must also precede SubscribeDragging, whose listener restores the drag to this value.
    _available = touchEnabled() && Available();
    SetDragEnabled(_available);
    SubscribeDragging();
    if (dragItem) {
        if (auto* button = dragItem->GetGameObject().GetComponent<engine::Button>()) {
            button->SwapOnClick();
            button->OnClick().Subscribe([this](engine::Unit) { OnClick(); });
        }
    }
    // Set at once, so a reused cell does not fade from the mark of the entry it showed before.
    UpdateNotif(true);
    // Disposed outside the condition, so the old listener goes even when there is no user to
    // subscribe to.
    _newChanged.Dispose();
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        _newChanged = Game::User->Settings->entitiesNewChanged.Subscribe([this](const auto&) { UpdateNotif(false); });
    }
}

ShopItemState* ShopItemView::CurrentShopItemState() const
{
    // The map's transparent comparator lets a string_view be looked up without building a string.
    const auto found = shopItemStatesByStateName.find(currentState);
    return found != shopItemStatesByStateName.end() ? found->second.Get() : nullptr;
}

bool ShopItemView::touchable() const
{
    return std::ranges::find(TOUCHABLE_STATES, currentState) != TOUCHABLE_STATES.end();
}

bool ShopItemView::DragEnabled() const
{
    return dragItem && dragItem->Enabled();
}

void ShopItemView::ResetDragging()
{
    // The list is emptied before the count is published, so listeners that react to 0 find no view
    // left in it.
    _draggingItems.clear();
    _draggingItemsCount.SetValue(0);
}

void ShopItemView::InitOnce()
{
    if (init) {
        return;
    }
    // Set even when there is no drag item, so dragItem has to be assigned before the first Init; a
    // later one would never get these listeners.
    init = true;
    DragItem* drag = dragItem.Get();
    if (drag == nullptr) {
        return;
    }
    _onceSubscriptions.Add(drag->dragSuccessEvent.Subscribe([this](DragItem&, DragItem&) { StartBuild(true); }));
    _onceSubscriptions.Add(drag->IsDragging().Subscribe([this](bool dragging) {
        if (dragging) {
            AddToDragging();
        } else {
            RemoveFromObservable();
        }
    }));
    // A drag item destroyed in mid-drag may send no final "not dragging", so its end also takes
    // the view off the list.
    _onceSubscriptions.Add(drag->OnDestroyAction.Subscribe([this] { RemoveFromObservable(); }));
}

void ShopItemView::DrawByState()
{
    // Runs before the null check below, so a view that loses its entry still switches off the
    // state object it showed last.
    for (const auto& [name, state] : shopItemStatesByStateName) {
        if (ShopItemState* object = state.Get()) {
            object->GetGameObject().SetActive(name == currentState);
        }
    }
    ShopItemState* state = CurrentShopItemState();
    if (_shopItem == nullptr) {
        return;
    }
    if (state != nullptr) {
        DrawStateTexts(*state);
        DrawPrice(*state);
    }
    LoadIcon();
}

// Writes every text whatever the state is, because ShopItemState skips the elements it lacks. That
// spares a separate list of texts for each state.
void ShopItemView::DrawStateTexts(const ShopItemState& state) const
{
    const std::shared_ptr<Entity> entity = _shopItem->Entity();
    const int count = _shopItem->CurrentCountOnMap();
    const int max = _shopItem->MaxCountOnMap();
    const std::string name = _shopItem->Name();
    if (name.empty() && entity != nullptr) {
        GameLogger::warning("Key '" + entity->NameLocale() + "' not localized");
    }
    state.NameTextField(name);
    state.DescTextField(_shopItem->Description());
    state.AmountTextField(std::to_string(count) + "/" + std::to_string(max));
    state.ShowAmount(max < SHOP_ENTRY_UNLIMITED);
    state.PriceFreeTextField(Utils::Localize("free_btn"));
    state.MaxTextField(Utils::Localize("shop_item_max"));
    state.NeedAcademyTextField(Utils::Localize("academy_need_unlock"));
    state.UnlockTextField(Utils::Localize("unlock_txt"));
    // The remaining texts are worked out from the entity, so they are left alone without one.
    if (entity == nullptr) {
        return;
    }
    state.StorageAmountTextField(
        Utils::Localize("storage_available_count", {std::to_string(ShopPlayer::InStore(*entity))}));
    // Uses the same level source as CalculateState: the academy level for academy buildings, the
    // entry's own level for the rest.
    const int needLevel =
        entity->IsAcademyBuilding() ? ShopPlayer::AcademyNeedLevel(*entity).value_or(0) : _shopItem->NeedLevel();
    state.NeedLevelTextField(Utils::Localize("new_need_user_level", {std::to_string(needLevel)}));
    // The text gives the gain, not the new total. With a limit of 3 now and 5 at level 8, it
    // receives "2" and "8".
    const int nextLevel = entity->GetNewCountUserLevel(ShopPlayer::Level());
    const int nextCount = entity->GetCountByUserLevel(nextLevel);
    state.PlusLevelTextField(
        Utils::Localize("shop_item_count_level", {std::to_string(nextCount - max), std::to_string(nextLevel)}));
}

void ShopItemView::DrawPrice(const ShopItemState& state) const
{
    const std::optional<ItemCount> price = ShopEntryPrice(*_shopItem);
    state.PriceItemCount(price);
    const std::shared_ptr<Item> item = price ? price->GetItem() : nullptr;
    // A non-null item implies that a price exists, which makes the dereference in the last test
    // valid. The bubble turns green only for the IsMoney1 currency held in a sufficient amount;
    // other prices, and no price, leave it white.
    const bool coinsHeld = item != nullptr && item->IsMoney1() && Game::Checks != nullptr
        && Game::Checks->EnoughItems(&*price, 1, 0, false, false);
    state.BubbleColor(coinsHeld ? ShopItemState::greenColor : engine::Color::White());
}

void ShopItemView::LoadIcon()
{
    const std::shared_ptr<Entity> entity = _shopItem->Entity();
    if (entity == nullptr || !icon) {
        return;
    }
    // The stored promise is both the input and the result, so loads of one view form a queue. If
    // the cell goes from entry A to entry B while A is loading, B waits, removes A's icon and then
    // adds its own.
    iconLoadPromise = LoadEntityIcon(iconLoadPromise, this, icon, entity, currentState == LOCKED_STATE);
}

engine::Promise<void> ShopItemView::LoadEntityIcon(engine::Promise<void> previous,
    engine::Handle<engine::Component> owner, engine::Handle<engine::RectTransform> place,
    std::shared_ptr<Entity> entity, bool locked)
{
    // Cleared only when this load's turn comes, so an older load still pending cannot add a second icon.
    return previous.Then([owner, place, entity, locked]() {
        engine::RectTransform* target = place.Get();
        // The view or its icon place may have been destroyed while the earlier load was running.
        // Returning a resolved promise keeps the chain usable.
        if (!owner || target == nullptr) {
            return engine::Promise<void>::Resolved();
        }
        Utils::RemoveAllChilds(target->GetGameObject());
        owner->GetGameObject().SetName(entity->ContentAssetName());
        return IconPlacer::InstantiateEntityIconInsideRect(*target, entity.get(), 1, SHOP_ENTRY_ICON_BORDER)
            .Then([owner, place, entity, locked](const engine::Handle<engine::GameObject>& made) {
                engine::GameObject* iconObject = made.Get();
                if (iconObject == nullptr) {
                    GameLogger::warning("No content for " + entity->ContentAssetName());
                    return;
                }
                auto* iconRect = iconObject->GetComponent<engine::RectTransform>();
                // The owner is tested again because the icon arrives later still; an icon that can
                // no longer be shown is destroyed here rather than left behind.
                if (!owner || iconRect == nullptr) {
                    engine::Object::Destroy(iconObject);
                    return;
                }
                ShopEntryTint(*iconObject, locked ? SHOP_ENTRY_LOCKED_TINT : engine::Color::White());
                ShopEntryFitSquare(*iconRect, place.Get());
            });
    });
}

void ShopItemView::UpdateNotif(bool instant)
{
    FadeNewMark(anim, notif_icon.Get(), _shopItem.get(), instant);
}

void ShopItemView::FadeNewMark(engine::Tween& anim, engine::Image* mark, const ShopItemEntity* item, bool instant)
{
    if (mark == nullptr) {
        return;
    }
    const std::shared_ptr<Entity> entity = item != nullptr ? item->Entity() : nullptr;
    const bool isNew = entity != nullptr && Game::User != nullptr && Game::User->Settings != nullptr
        && Game::User->Settings->HasEntityNotif(*entity);
    const float alpha = isNew ? 1.0f : 0.0f;
    // Stops a running fade first, or two tweens would write the same alpha.
    anim.Kill();
    // The lambdas outlive this call, so they hold a handle and test it instead of keeping the raw
    // pointer.
    engine::Handle<engine::Image> target(mark);
    // The mark's word shows and hides with its badge, never alone on the cell.
    const auto setAlpha = [target](float value) {
        if (engine::Image* image = target.Get()) {
            engine::Color color = image->GetColor();
            color.a = value;
            image->SetColor(color);
            for (engine::Text* word : image->GetGameObject().GetComponentsInChildren<engine::Text>(true)) {
                engine::Color ink = word->GetColor();
                ink.a = value;
                word->SetColor(ink);
            }
        }
    };
    if (instant) {
        setAlpha(alpha);
        return;
    }
    // Starts from the alpha the mark has now, so a fade cut off at 0.4 goes on from 0.4 without a
    // jump. The link to the mark's object ends the tween together with it.
    anim = engine::Tween::To([target] { return target ? target->GetColor().a : 0.0f; }, setAlpha, alpha, NEW_MARK_FADE)
               .SetLink(mark->GetGameObject().LifeToken());
}

// The player has seen the entry once it has shown for a moment, whatever happens to the view.
void ShopItemView::ClearNewMarkLater()
{
    const std::shared_ptr<Entity> entity = _shopItem != nullptr ? _shopItem->Entity() : nullptr;
    if (entity == nullptr || Game::User == nullptr || Game::User->Settings == nullptr
        || !Game::User->Settings->HasEntityNotif(*entity)) {
        return;
    }
    // The callback captures the settings and the entity but not the view, because the cell may be
    // gone or show another entry by then. The weak pointer keeps the timer from prolonging the
    // life of the settings.
    std::weak_ptr<UserSettings> settings = Game::User->Settings;
    engine::Waits::UnscaledSeconds(NEW_MARK_CLEAR_DELAY).Done([settings, entity] {
        if (const auto alive = settings.lock()) {
            alive->RemoveNewEntity(entity);
        }
    });
}

void ShopItemView::SetDragEnabled(bool enabled)
{
    EnableDrags(dragItem.Get(), dragItemWIthScroll.Get(), enabled);
}

void ShopItemView::EnableDrags(DragItem* drag, DragItemWIthScroll* withScroll, bool enabled)
{
    if (drag != nullptr) {
        drag->SetEnabled(enabled);
    }
    if (withScroll != nullptr) {
        withScroll->SetEnabled(enabled);
    }
}

void ShopItemView::SubscribeDragging()
{
    // Init runs again for each new entry, so the previous listener is dropped before a new one is
    // added.
    _dragSubscribe.Dispose();
    _dragSubscribe = _draggingItemsCount.Subscribe([this](int count) {
        // The threshold is 2 because at 1 the only dragged entry must keep its own drag on. When a
        // second drag raises the count to 2, enabled cells switch off; back at 1, each returns to
        // _available, so an entry that cannot be built stays off.
        if (count >= 2 && DragEnabled()) {
            SetDragEnabled(false);
        } else if (count < 2 && !DragEnabled()) {
            SetDragEnabled(_available);
        }
    });
}

void ShopItemView::OnClick()
{
    // Tested first because _available is false in the unlock state: touchEnabled leaves out
    // entries that can only be clicked. A build by tap also needs that no entry is being dragged
    // anywhere.
    if (currentState == UNLOCK_STATE) {
        Unlock();
    } else if (_available && _draggingItemsCount.Value() < 1) {
        StartBuild(false);
    }
}

bool ShopItemView::Available() const
{
    // An entry in storage is available even if the purchase check refuses it, since a stored copy
    // is placed rather than bought.
    return (Game::Checks != nullptr && Game::Checks->AvailableToBuy(_shopItem.get())) || currentState == STORAGE_STATE;
}

void ShopItemView::StartBuild(bool isDrag)
{
    GameLogger::debug("Drag event success");
    const std::shared_ptr<Entity> entity = _shopItem != nullptr ? _shopItem->Entity() : nullptr;
    // Asked again although Init stored the answer, because what the player owns may have changed
    // since the cell was drawn.
    if (!Available() || entity == nullptr) {
        return;
    }
    // The price matters only when no stored copy exists. An entry without a price passes a null
    // pointer to the check.
    if (ShopPlayer::InStore(*entity) == 0) {
        const std::optional<ItemFCount> price = _shopItem->Price();
        const ItemCount* need = price ? &*price : nullptr;
        if (Game::Checks == nullptr || !Game::Checks->EnoughItems(need, 1, 0, true, false)) {
            return;
        }
    }
    if (!isDrag) {
        StartBuildByTap(_shopItem);
        return;
    }
    MapBase* map = Game::Map();
    if (map != nullptr && map->Editor != nullptr) {
        // The editor gets the drag's last pointer position, or the zero vector if the drag item is
        // gone.
        const engine::Vector2 pointer = dragItem ? dragItem->MousePos().Value() : engine::Vector2{};
        map->Editor->StartBuildFromShop(_shopItem, pointer, true);
    }
}

void ShopItemView::StartBuildByTap(const std::shared_ptr<ShopItemEntity>& item)
{
    MapBase* map = Game::Map();
    EditorController* editor = map != nullptr ? map->Editor.get() : nullptr;
    if (editor == nullptr) {
        return;
    }
    MapObjectEditorWrapper* moved = editor->StartBuildFromShop(item, engine::Vector2{}, false);
    ::MapObject* object = moved != nullptr ? moved->MapObject.Get() : nullptr;
    if (object != nullptr && map->ViewPort) {
        // The current zoom is passed back in, so the move changes only where the camera looks.
        map->ViewPort->MoveTo(object->Position(), SHOP_ENTRY_CAMERA_MOVE, map->ViewPort->Zoom());
    }
}

void ShopItemView::Unlock()
{
    // Checks the locker itself, not just currentState, because this method is public and the state
    // dates from the last Init.
    if (_shopItem == nullptr || !_shopItem->Locker || !_shopItem->Locker->CanUnlock()) {
        return;
    }
    if (Game::Checks == nullptr || !Game::Checks->EnoughItems(*_shopItem->Locker->Cost, 1, 0, true, false)) {
        return;
    }
    if (Game::Network == nullptr || Game::Network->QueryManager == nullptr) {
        return;
    }
    // The entity and the controller are fetched before the request, because this view may no
    // longer exist when the answer comes. The callback therefore does not capture the view.
    const std::shared_ptr<Entity> entity = _shopItem->Entity();
    // The shop is reopened on the controller that holds this one, so the list shows the unlocked entry.
    WindowsController* holder = GetComponentInParent<WindowsController>();
    engine::Handle<WindowsController> windows(holder != nullptr ? holder : Game::Windows());
    Game::Network->QueryManager->RequestPromise(std::make_shared<ShopItemUnlockOperation>(_shopItem->Id), true)
        .Done(
            [entity, windows](const std::shared_ptr<BaseApiResponse>& answer) {
                // A refusal still arrives as an answer; the request layer has shown it.
                if (answer == nullptr || !answer->Error.empty()) {
                    return;
                }
                if (Game::ServerDataUpdater != nullptr) {
                    // The answer is applied before the shop is focused, so the lookup below reads
                    // the updated shop. It asks for the entry again by entity instead of reusing
                    // the one this view held.
                    Game::ServerDataUpdater->Update(*answer);
                }
                if (Game::Sound) {
                    Game::Sound->PlaySound("purchase");
                }
                ShopScreen* shop = windows ? ShopScreen::Of(*windows, nullptr) : nullptr;
                const UserShop* userShop = Game::User != nullptr ? Game::User->Shop.get() : nullptr;
                if (shop != nullptr && userShop != nullptr && entity != nullptr) {
                    shop->FocusItemWithoutArrow(userShop->ShopItem(*entity).get());
                }
            },
            [](const std::exception_ptr&) {});
}

void ShopItemView::AddToDragging()
{
    // The membership test keeps a repeated "dragging" signal from counting one view twice.
    if (std::ranges::find(_draggingItems, this) == _draggingItems.end()) {
        _draggingItems.push_back(this);
        _draggingItemsCount.SetValue(_draggingItemsCount.Value() + 1);
    }
}

void ShopItemView::RemoveFromObservable()
{
    const auto found = std::ranges::find(_draggingItems, this);
    // Does nothing for a view that is not listed, so the several callers may overlap without
    // pushing the count below the number of dragged views.
    if (found != _draggingItems.end()) {
        _draggingItems.erase(found);
        _draggingItemsCount.SetValue(_draggingItemsCount.Value() - 1);
    }
}

// A view filled while its object never became active gets no OnDestroy, yet
// it listens to the shared dragging count: its listeners must end with it.
ShopItemView::~ShopItemView()
{
    EndSubscriptions();
}

void ShopItemView::OnDestroy()
{
    EndSubscriptions();
    anim.Kill();
}

// Runs from OnDestroy and again from the destructor, so each step must bear repetition. The
// listeners capture the raw view pointer and would call into a dead object if they outlived it.
void ShopItemView::EndSubscriptions()
{
    RemoveFromObservable();
    _dragSubscribe.Dispose();
    _newChanged.Dispose();
    _onceSubscriptions.Dispose();
}
