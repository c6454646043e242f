#pragma once
// The gift bubble of the chest nearest the middle of the screen. A tap on the
// lit chest puts chest bubbles out until the camera moves again.

#include "Map/Components/MapContainerBubblesComponent.h"

class MapChestsBubblesComponent : public MapContainerBubblesComponent {
protected:
    // A story object with out items and a chest bubble.
    MapObjectGiftPanelComponent* SuitableBubble(const MapObjectStory& story) const override;
    void AfterLitContainerTap() override;
};
