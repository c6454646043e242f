/*
 * Offers a chest panel as the gift bubble only for a story object whose record still lists out
 * items, and after a tap refreshes the view before putting the last bubble out.
 */
#include "Map/Components/MapChestsBubblesComponent.h"

#include "Map/Components/MapObjectChestPanelComponent.h"
#include "Map/MapObjects/MapObjectStory.h"
#include "User/Map/UserMapStoryObject.h"

MapObjectGiftPanelComponent* MapChestsBubblesComponent::SuitableBubble(const MapObjectStory& story) const
{
    const UserMapStoryObject* record = story.StoryObject();
    if (record == nullptr || record->OutItems().empty()) {
        return nullptr;
    }
    return story.GetMapComponent<MapObjectChestPanelComponent>();
}

void MapChestsBubblesComponent::AfterLitContainerTap()
{
    OnChangeViewPort();
    TurnOffLastBubble();
}
