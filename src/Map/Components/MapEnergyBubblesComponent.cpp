/*
 * Accepts a story object only if it has a record, holds no lock keys and lists an energy item
 * among its out items; the base class then picks the nearest accepted one on screen.
 */
#include "Map/Components/MapEnergyBubblesComponent.h"

#include "Map/Components/MapObjectEnergyContainerPanelComponent.h"
#include "Map/Components/MapObjectLockKeysComponent.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "Static/Items/Item.h"
#include "User/Map/UserMapStoryObject.h"

#include <algorithm>
#include <memory>

MapObjectGiftPanelComponent* MapEnergyBubblesComponent::SuitableBubble(const MapObjectStory& story) const
{
    const UserMapStoryObject* record = story.StoryObject();
    if (record == nullptr || MapObjectLockKeysComponent::HasKeys(story)) {
        return nullptr;
    }
    const bool holdsEnergy = std::ranges::any_of(record->OutItems(), [](const ItemCount& out) {
        const std::shared_ptr<Item> item = out.GetItem();
        // An entry whose item cannot be found does not count as energy.
        return item != nullptr && item->ModelId == Item::ADD_ENERGY;
    });
    // May still be null when the object has no energy panel, which the base class treats as
    // unsuitable.
    return holdsEnergy ? story.GetMapComponent<MapObjectEnergyContainerPanelComponent>() : nullptr;
}
