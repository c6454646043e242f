/*
 * Shows how many of an item are still missing, or a complete mark. The item and need may be set
 * while the view is inactive: they are only stored then, and OnEnable starts the subscription and
 * redraws. Changes in the amount call UpdateNeed until the view is disabled, emptied or destroyed.
 */
#include "UI/General/ItemCountRemainsCollectView.h"

#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"
#include "UI/Utils/ColorUtils.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

void ItemCountRemainsCollectView::Set(std::shared_ptr<Item> item)
{
    if (!item) {
        SetEmpty();
        return;
    }
    if (item == _item) {
        return;
    }
    StoreItem(std::move(item));
    if (GetGameObject().ActiveInHierarchy()) {
        SetItemSubscription();
    }
}

void ItemCountRemainsCollectView::Set(int countNeed)
{
    _need = countNeed;
    UpdateNeed();
}

void ItemCountRemainsCollectView::Set(const std::optional<ItemCount>& need)
{
    std::shared_ptr<Item> item = need ? need->GetItem() : nullptr;
    if (!item) {
        SetEmpty();
        return;
    }
    if (item != _item) {
        StoreItem(std::move(item));
    }
    // Stored before subscribing, because a callback made while the subscription starts already
    // draws with _need.
    _need = need->Count;
    if (GetGameObject().ActiveInHierarchy()) {
        SetItemSubscription();
    }
}

void ItemCountRemainsCollectView::StoreItem(std::shared_ptr<Item> item)
{
    _item = std::move(item);
    if (Icon) {
        // Dereferences the item, so callers turn null away before they get here.
        IconPlacer::LoadItemImage(Icon.Get(), *_item);
    }
}

void ItemCountRemainsCollectView::SetEmpty()
{
    if (Count) {
        Count->SetText({});
    }
    if (Icon) {
        ColorUtils::SetColor(*Icon, {}, {}, {}, 0.0f);
    }
    EndSubscriptions();
}

void ItemCountRemainsCollectView::SetItemSubscription()
{
    EndSubscriptions();
    if (_item) {
        _itemSubscription.Start(_item, [this] { UpdateNeed(); });
    }
    _isSubscribed = true;
}

void ItemCountRemainsCollectView::UpdateNeed()
{
    if (!_item) {
        return;
    }
    // With a need of 5 and an amount of 3 the text reads "2". From an amount of 5 upwards the text
    // is empty and the complete icon shows, so a surplus never appears as a negative number.
    const int remaining = _need - _item->UserAmountFromAreaAndMain();
    if (Count) {
        Count->SetText(remaining < 1 ? std::string() : std::to_string(remaining));
    }
    if (CompleteIcon) {
        CompleteIcon->GetGameObject().SetActive(remaining < 1);
    }
}

bool ItemCountRemainsCollectView::IsEnough() const
{
    return _item && _item->UserAreaAmount() >= _need;
}

void ItemCountRemainsCollectView::OnEnable()
{
    if (!_item) {
        return;
    }
    if (!_isSubscribed) {
        SetItemSubscription();
    }
    // Redraws even when already subscribed, as the need may have been set without an active view.
    UpdateNeed();
}

void ItemCountRemainsCollectView::OnDisable()
{
    if (_isSubscribed) {
        EndSubscriptions();
    }
}

void ItemCountRemainsCollectView::OnDestroy()
{
    EndSubscriptions();
}

void ItemCountRemainsCollectView::EndSubscriptions()
{
    _itemSubscription.End();
    // Reset so that the next OnEnable subscribes again.
    _isSubscribed = false;
}
