/*
 * Loads item icons into the template's images, pairing them by position.
 */
#include "UI/Floating/Estate/EstatePostmanCooldownNextItems.h"

#include "GameLogger.h"
#include "Static/Items/Item.h"
#include "UI/IconPlacer.h"

#include "engine/ui/Image.h"

#include <memory>
#include <string>

void EstatePostmanCooldownNextItems::Init(const std::vector<ItemCount>& nextItems)
{
    if (nextItems.size() > _nextItemImages.size()) {
        GameLogger::warning("[EstatePostmanCooldownNextItems] " + std::to_string(nextItems.size()) + " items but "
            + std::to_string(_nextItemImages.size()) + " images");
    }
    // Stops at the shorter list: five items and three images load the first three, while two items
    // leave the third image untouched.
    for (std::size_t index = 0; index < nextItems.size() && index < _nextItemImages.size(); ++index) {
        const std::shared_ptr<Item> item = nextItems[index].GetItem();
        engine::Image* image = _nextItemImages[index].Get();
        // An unknown item or unset image is skipped without shifting the later pairs.
        if (item != nullptr && image != nullptr) {
            IconPlacer::LoadItemImage(image, *item, nullptr).Done();
        }
    }
}
