/*
 * Shows one shop entry in compact form and turns a drag or a tap on it into a build. Attach adds
 * the component to a copy of the template and finds its child nodes; SetData then fills it for an
 * entry. SetData stores the entry first, because InitOnce, SetupPrice and UpdateNotif all read
 * _shopItem. SetupPrice hides the price and status widgets, turns on those that apply and leaves
 * the limit to SetupLimit. The subscription to new marks is replaced with each entry, while those
 * made in InitOnce last until OnDestroy.
 */
#include "UI/Screens/Shop/ShopItemViewAdvanced.h"

#include "Game.h"
#include "GameLogger.h"
#include "Static/Entities/Entity.h"
#include "Static/Items/ItemCount.h"
#include "Static/Shop/ShopItemEntity.h"
#include "Static/Shop/ShopPlayer.h"
#include "UI/General/DragItem.h"
#include "UI/General/ItemCountView.h"
#include "UI/HUD/HudContent.h"
#include "UI/Screens/Shop/ShopItemView.h"
#include "UI/Utils/DragItemWIthScroll.h"
#include "User/GameChecks.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Unit.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <optional>
#include <string>
#include <string_view>

namespace {

constexpr float COMPACT_ENTRY_ICON_BORDER = 5;

// A layout may lack a widget, so null is passed over here and callers hand in the result of Get()
// untested.
void CompactEntryShow(engine::Component* element, bool shown)
{
    if (element != nullptr) {
        element->GetGameObject().SetActive(shown);
    }
}

// Writing also activates the object, because SetupPrice hides these texts first and a new value
// alone would stay invisible.
void CompactEntryWrite(engine::Text* text, const std::string& value)
{
    if (text != nullptr) {
        text->SetText(value);
        text->GetGameObject().SetActive(true);
    }
}

engine::RectTransform* CompactEntryRect(engine::GameObject& root, std::string_view path)
{
    engine::GameObject* found = root.Find(path);
    return found != nullptr ? &engine::RectTransform::Ensure(*found) : nullptr;
}

} // namespace

void ShopItemViewAdvanced::Attach(engine::GameObject& root)
{
    auto& view = root.AddComponent<ShopItemViewAdvanced>();
    view.icon = CompactEntryRect(root, "icon");
    view.notif_icon = HudContent::ComponentAt<engine::Image>(&root, "notif_icon");
    view.txtName = HudContent::ComponentAt<engine::Text>(&root, "txtName");
    view.txtPriceDesc = HudContent::ComponentAt<engine::Text>(&root, "txtPriceDesc");
    view.txtAmount = HudContent::ComponentAt<engine::Text>(&root, "txtAmount");
    view.priceFree = HudContent::ComponentAt<engine::Text>(&root, "priceFree");
    view.maxText = HudContent::ComponentAt<engine::Text>(&root, "maxText");
    view.priceLock = root.Find("priceLock");
    // The count view is added in code, and its parts are looked up under the price node, so this
    // "icon" is not the entry's own icon bound above.
    if (engine::GameObject* price = root.Find("priceItemCount")) {
        auto& count = price->AddComponent<ItemCountView>();
        count.icon = HudContent::ComponentAt<engine::Image>(price, "icon");
        count.count = HudContent::ComponentAt<engine::Text>(price, "count");
        view.priceItemCount = &count;
    }
    // AttachDrags takes view.icon, so the icon has to be bound before this call.
    const ShopItemView::DragParts drags = ShopItemView::AttachDrags(root, view.icon);
    view.dragItem = drags.Drag;
    view.dragItemWIthScroll = drags.WithScroll;
}

void ShopItemViewAdvanced::SetData(const std::shared_ptr<void>& data)
{
    Data = data;
    // The cast does not check the type, so the caller must really pass an EntryData. Null data
    // gives a null entry: the name becomes empty, the price widgets stay hidden and the drags are
    // disabled.
    const auto entry = std::static_pointer_cast<EntryData>(data);
    _shopItem = entry != nullptr ? entry->Item : nullptr;
    if (entry != nullptr) {
        ShopItemView::SetDragTargets(dragItem.Get(), entry->DragPlane, entry->EndDragArea);
    }
    InitOnce();
    SetupPrice();
    if (engine::Text* name = txtName.Get()) {
        name->SetText(_shopItem != nullptr ? _shopItem->Name() : std::string());
    }
    // Asked again for each entry; with no entry or no checks available the drags are switched off.
    const bool available = _shopItem != nullptr && Game::Checks != nullptr && Game::Checks->AvailableToBuy(_shopItem.get());
    ShopItemView::EnableDrags(dragItem.Get(), dragItemWIthScroll.Get(), available);
    // A newly given entry sets its mark with instant true; later changes in the settings pass
    // false.
    UpdateNotif(true);
    // The old subscription goes even when there are no settings to subscribe to, so the view holds
    // at most one however often it is given data.
    _newChanged.Dispose();
    if (Game::User != nullptr && Game::User->Settings != nullptr) {
        _newChanged = Game::User->Settings->entitiesNewChanged.Subscribe([this](const auto&) { UpdateNotif(false); });
    }
}

void ShopItemViewAdvanced::InitOnce()
{
    // Later SetData calls stop here. Subscribing again would make one drop or tap start several
    // builds.
    if (init) {
        return;
    }
    init = true;
    // This label does not depend on the entry, so it is localized once and SetupPrice only shows
    // or hides it.
    if (engine::Text* free = priceFree.Get()) {
        free->SetText(Utils::Localize("free_btn"));
    }
    DragItem* drag = dragItem.Get();
    if (drag == nullptr) {
        return;
    }
    _onceSubscriptions.Add(drag->dragSuccessEvent.Subscribe([this](DragItem&, DragItem&) { StartBuild(); }));
    auto* button = drag->GetGameObject().GetComponent<engine::Button>();
    // Decided once, for the entry the view is first given.
    if (button != nullptr && Game::Checks != nullptr && Game::Checks->AvailableToBuy(_shopItem.get())) {
        _onceSubscriptions.Add(button->OnClick().Subscribe([this](engine::Unit) { StartBuild(); }));
    }
}

// Both the drag and the tap end here; an entry without an entity starts nothing.
void ShopItemViewAdvanced::StartBuild()
{
    GameLogger::debug("Drag event success");
    if (_shopItem != nullptr && _shopItem->Entity() != nullptr) {
        ShopItemView::StartBuildByTap(_shopItem);
    }
}

void ShopItemViewAdvanced::SetupPrice()
{
    // Everything is hidden first, because the view may still show the state of an earlier entry
    // and the branches below mostly turn widgets on. The casts give the mixed component types the
    // one common type that the loop list needs.
    for (engine::Component* element : {static_cast<engine::Component*>(txtPriceDesc.Get()),
             static_cast<engine::Component*>(priceFree.Get()), static_cast<engine::Component*>(priceItemCount.Get()),
             static_cast<engine::Component*>(txtAmount.Get()), static_cast<engine::Component*>(maxText.Get())}) {
        CompactEntryShow(element, false);
    }
    // The lock is a plain game object and not a component, so the loop above cannot cover it.
    if (engine::GameObject* lock = priceLock.Get()) {
        lock->SetActive(false);
    }
    if (_shopItem == nullptr) {
        return;
    }
    const std::optional<ItemFCount> price = _shopItem->Price();
    // A missing price and a price of 0 both count as free; a price of 250 goes to the count view
    // instead.
    if (price && price->Count != 0) {
        CompactEntryShow(priceItemCount.Get(), true);
        if (ItemCountView* view = priceItemCount.Get()) {
            view->SetItemCount(ItemCount(*price));
        }
    } else {
        CompactEntryShow(priceFree.Get(), true);
    }
    const std::shared_ptr<Entity> entity = _shopItem->Entity();
    if (entity == nullptr) {
        return;
    }
    if (icon) {
        // The previous load's promise is passed in and the field then takes the returned one, so
        // it stands for the latest load.
        _iconLoadPromise = ShopItemView::LoadEntityIcon(_iconLoadPromise, this, icon, entity, false);
    }
    const int stored = ShopPlayer::InStore(*entity);
    // Copies in store replace the price: with 3 stored, both price widgets go off again and the
    // amount reads "3". The return skips SetupLimit, which would write its own text to the same
    // widget.
    if (stored > 0) {
        CompactEntryShow(priceItemCount.Get(), false);
        CompactEntryShow(priceFree.Get(), false);
        CompactEntryWrite(txtAmount.Get(), std::to_string(stored));
        return;
    }
    SetupLimit(*entity);
}

// What a limited entity shows instead of its price once all its copies stand on the maps.
void ShopItemViewAdvanced::SetupLimit(const Entity& entity)
{
    if (Game::Checks == nullptr) {
        return;
    }
    const GameChecks::ShopLimit limit = Game::Checks->ShopCheckLimit(&entity);
    // With 2 of 5 placed the amount reads "2 / 5" and the price stays; with 5 of 5 the code goes
    // on to replace the price.
    if (limit.Limited && limit.Max > 0) {
        CompactEntryWrite(txtAmount.Get(), std::to_string(limit.Count) + " / " + std::to_string(limit.Max));
    }
    if (!limit.Limited || limit.Count != limit.Max) {
        return;
    }
    const GameChecks::ShopIncrease increase = Game::Checks->ShopCheckIncrease(&entity);
    CompactEntryShow(priceFree.Get(), false);
    CompactEntryShow(priceItemCount.Get(), false);
    engine::GameObject* lock = priceLock.Get();
    // Reached when count and maximum are equal, for example both 0. No "0 / 0" was written above,
    // so the lock and the level text stand alone.
    if (limit.Max < 1) {
        if (lock != nullptr) {
            lock->SetActive(true);
        }
        CompactEntryWrite(txtPriceDesc.Get(), Utils::Localize("new_need_user_level", {std::to_string(increase.Level)}));
    } else if (increase.Exists) {
        if (lock != nullptr) {
            lock->SetActive(true);
        }
        // The first argument is the gain and not the new total: a maximum of 2 that rises to 5 at
        // level 10 passes "3" and "10".
        CompactEntryWrite(txtPriceDesc.Get(),
            Utils::Localize("shop_item_count_level",
                {std::to_string(increase.Max - limit.Max), std::to_string(increase.Level)}));
    } else {
        // Nothing raises the limit further, so the text appears without the lock.
        CompactEntryWrite(maxText.Get(), Utils::Localize("shop_item_max"));
    }
}

void ShopItemViewAdvanced::UpdateNotif(bool instant)
{
    ShopItemView::FadeNewMark(anim, notif_icon.Get(), _shopItem.get(), instant);
}

// The handlers capture this, so they are dropped with the view, and a fade still running is
// stopped.
void ShopItemViewAdvanced::OnDestroy()
{
    _newChanged.Dispose();
    _onceSubscriptions.Dispose();
    anim.Kill();
}
