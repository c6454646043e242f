#pragma once
// The estate map's view of its room and skin bubbles: which one the player can
// buy first. A change of that bubble is announced on the estate's events.

#include "Map/Components/MapAbstractComponent.h"

class MapObjectAbstractComponent;

class BubbleGroupControllerComponent : public MapAbstractComponent {
public:
    // Null while the player can buy none.
    MapObjectAbstractComponent* FirstCanBuyBubble() const { return _firstCanBuyBubble; }
    // Raises the map model's estateNewAvailableBubble when the bubble changes.
    void SetFirstCanBuyBubble(MapObjectAbstractComponent* bubble);
    void Destroy() override;

private:
    MapObjectAbstractComponent* _firstCanBuyBubble = nullptr;
};
