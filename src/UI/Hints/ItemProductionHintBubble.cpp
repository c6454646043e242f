/*
 * Shows an item's name and its source text through the base's Fill; a null item only makes the
 * bubble transparent.
 */
#include "UI/Hints/ItemProductionHintBubble.h"

#include "Static/Items/Item.h"
#include "UI/Hints/HintViews.h"
#include "UI/Hints/ItemProductionHint.h"

void ItemProductionHintBubble::SetData(std::shared_ptr<Item> data)
{
    MakeTransparent();
    if (data) {
        const std::string desc = ItemProductionHint::SourceText(*data);
        // With false, an empty text is still written but the description isn't hidden.
        Fill(std::move(data), desc, false);
    }
}

void ItemProductionHintBubble::SetCustomText(const std::string& value) { HintViews::SetText(resultDesc.Get(), value); }
