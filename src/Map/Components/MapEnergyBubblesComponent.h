#pragma once
// The gift bubble of the story energy container nearest the middle of the
// screen; a container still locked by a key gets none.

#include "Map/Components/MapContainerBubblesComponent.h"

class MapEnergyBubblesComponent : public MapContainerBubblesComponent {
protected:
    // A story object whose out items hold story energy, with an energy bubble and no lock key.
    MapObjectGiftPanelComponent* SuitableBubble(const MapObjectStory& story) const override;
};
