/*
 * Adds a price to the base count view. A value that is absent or has no item goes to
 * ShowEmptyWithPrice; otherwise the base shows the pack first and SetPrice follows. The last price
 * given is kept in _price, even when there is no text to write it to.
 */
#include "UI/General/ItemCountPriceView.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <utility>

ItemCountView::IconPromise ItemCountPriceView::SetItemCount(
    const std::optional<ItemCount>& value, std::optional<std::string> replaceIconPath)
{
    if (!value || !value->GetItem()) {
        ShowEmptyWithPrice();
        return IconPromise::Resolved(std::nullopt);
    }
    IconPromise loaded = ItemCountView::SetItemCount(value, std::move(replaceIconPath));
    SetPrice(0);
    return loaded;
}

void ItemCountPriceView::SetItemCountPrice(
    const std::optional<ItemCountPrice>& value, std::optional<std::string> replaceIconPath)
{
    if (!value || !value->GetItem()) {
        ShowEmptyWithPrice();
        return;
    }
    // The base version is called by name because this class's override would also set the price to
    // 0. It runs before SetPrice, which reads _item to decide whether the text is visible.
    ItemCountView::SetItemCount(ItemCount(*value), std::move(replaceIconPath));
    SetPrice(value->Price);
}

void ItemCountPriceView::SetPrice(int p)
{
    // _price starts at 0, so without the flag a first price of 0 would count as unchanged and
    // never be written.
    if (price && (p != _price || !setPriceAtLeastOnce)) {
        WritePrice(p);
    }
    if (price && HideIfNull) {
        price->GetGameObject().SetActive(_item != nullptr);
    }
    _price = p;
}

void ItemCountPriceView::WritePrice(int p)
{
    switch (PriceStyle) {
    case ItemPriceStyle::COMMON:
        price->SetText(std::to_string(p));
        break;
    case ItemPriceStyle::COMMON_HIDE_ZERO:
        price->SetText(p == 0 ? std::string() : std::to_string(p));
        break;
    case ItemPriceStyle::X:
        price->SetText("x" + std::to_string(p));
        break;
    case ItemPriceStyle::PLUS:
        price->SetText("+" + std::to_string(p));
        break;
    }
    setPriceAtLeastOnce = true;
    RebuildParentLayout(price->GetGameObject());
}

void ItemCountPriceView::ShowEmptyWithPrice()
{
    for (engine::Text* text : {count.Get(), price.Get()}) {
        if (text == nullptr) {
            continue;
        }
        if (HideIfNull) {
            text->GetGameObject().SetActive(false);
        } else {
            text->SetText({});
        }
    }
    // The icon and item are cleared as well, but _price keeps its value.
    HideOrClearIcon();
    SetItem(nullptr);
    RemoveReplaceIcon();
}

ItemCountPrice ItemCountPriceView::GetItemCountPrice() const
{
    return ItemCountPrice(_item, _count, _price, _replaceIconPath.value_or(std::string()));
}
