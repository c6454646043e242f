/*
 * Shows an item's name; a null item only makes the hint transparent and leaves the former text in
 * place.
 */
#include "UI/Hints/ItemNameHint.h"

#include "Static/Items/Item.h"
#include "UI/Hints/HintViews.h"

#include "engine/ui/Text.h"

void ItemNameHint::SetData(std::shared_ptr<Item> data)
{
    if (!data) {
        MakeTransparent();
        return;
    }
    HintViews::SetText(text.Get(), data->Name());
    HintGeneric::SetData(std::move(data));
    HintViews::Rebuild(*this);
}
