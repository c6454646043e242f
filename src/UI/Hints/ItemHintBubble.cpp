/*
 * The common fill of the item bubbles, which expects a non-null item; the subclasses check for
 * null before they call it.
 */
#include "UI/Hints/ItemHintBubble.h"

#include "Static/Items/Item.h"
#include "UI/Hints/HintViews.h"

#include "engine/ui/Text.h"

void ItemHintBubble::Fill(std::shared_ptr<Item> item, const std::string& desc, bool hideEmpty)
{
    HintViews::SetText(resultName.Get(), item->Name());
    if (hideEmpty) {
        HintViews::SetShownText(resultDesc.Get(), desc);
    } else {
        HintViews::SetText(resultDesc.Get(), desc);
    }
    // The item is moved away here, so its name has to be read before this step.
    HintGeneric::SetData(std::move(item));
    HintViews::Rebuild(*this);
    HintViews::FlipBackgroundLater(*this, background.Get());
}
