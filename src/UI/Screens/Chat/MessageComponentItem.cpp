/*
 * Draws an item's icon and count and remembers the value drawn. The first draw should go through
 * Setup, since Refresh skips a value equal to the stored one, even the initial default.
 */
#include "UI/Screens/Chat/MessageComponentItem.h"

#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

#include <string>

void MessageComponentItem::Setup(const ItemCount& itemCount)
{
    _itemCount = itemCount;
    // Without an item the picture stays unchanged, but the count is still written.
    if (const std::shared_ptr<Item> item = itemCount.GetItem(); item != nullptr && image) {
        IconPlacer::LoadItemImage(image.Get(), *item).Catch([](const std::exception_ptr&) {});
    }
    if (engine::Text* count = label.Get()) {
        count->SetText(std::to_string(itemCount.Count));
    }
}

void MessageComponentItem::Refresh(const ItemCount& itemCount)
{
    if (!(_itemCount == itemCount)) {
        Setup(itemCount);
    }
}
