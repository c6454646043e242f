/*
 * Writes the name before calling the base view, because the item is moved into that call and can't
 * be read afterwards.
 */
#include "UI/General/ItemCountViewWithName.h"

#include "Static/Items/Item.h"

#include "engine/ui/Text.h"

#include <utility>

ItemCountView::IconPromise ItemCountViewWithName::SetItem(
    std::shared_ptr<Item> item, std::optional<std::string> replaceIconPath)
{
    if (item_name) {
        item_name->SetText(item ? item->Name() : std::string());
    }
    return ItemCountView::SetItem(std::move(item), std::move(replaceIconPath));
}
