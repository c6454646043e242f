/*
 * Picks one of two texts about an item and leaves the filling to the base's Fill.
 */
#include "UI/Hints/ItemDescriptionHintBubble.h"

#include "Static/Items/Item.h"
#include "UI/Hints/HintViews.h"

void ItemDescriptionHintBubble::SetData(std::shared_ptr<Item> item, bool needWhereCanGet)
{
    // The choice is stored first because the one-argument SetData reads it, and later refills
    // through that overload keep it.
    _needWhereCanGet = needWhereCanGet;
    SetData(std::move(item));
}

void ItemDescriptionHintBubble::SetData(std::shared_ptr<Item> data)
{
    MakeTransparent();
    if (data) {
        const std::string desc = _needWhereCanGet ? data->GetDescWhereCanGet() : HintViews::NeedForText(*data);
        Fill(std::move(data), desc, true);
    }
}
