/*
 * Fills a bubble's name and shows or hides its price group; each widget is optional and skipped
 * when unset.
 */
#include "UI/HUD/EstateHudBubble.h"

#include "Static/Items/Item.h"
#include "Static/Items/ItemCount.h"
#include "UI/IconPlacer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

void EstateHudBubble::Init(
    const std::string& name, const std::optional<std::vector<ItemCount>>& itemCounts, bool showPrice)
{
    if (text) {
        text->SetText(name);
    }
    // Without a price list the group would show the last bubble's price: it hides instead.
    const bool hasPrice = showPrice && itemCounts && !itemCounts->empty();
    if (hasPrice) {
        // Only the first entry is shown; further prices in the list are ignored.
        const ItemCount& price = itemCounts->front();
        if (moneyText) {
            moneyText->SetText(std::to_string(price.Count));
        }
        if (const std::shared_ptr<Item> item = price.GetItem(); item && moneyIcon) {
            // The icon load is not waited for, so the group can appear before its image.
            IconPlacer::LoadItemImage(moneyIcon.Get(), *item).Done();
        }
    }
    if (moneyContainer) {
        moneyContainer->SetActive(hasPrice);
    }
}
