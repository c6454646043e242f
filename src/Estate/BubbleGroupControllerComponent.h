#pragma once
// The estate map's view of its room and skin bubbles: the group of each
// bubble object and which one the player can buy first. A change of that
// bubble is announced on the estate's events.

#include "Estate/EstateGroupBubble.h"
#include "Map/Components/MapAbstractComponent.h"

#include <map>
#include <memory>

class MapObjectAbstractComponent;

class BubbleGroupControllerComponent : public MapAbstractComponent {
public:
    // Null while the player can buy none.
    MapObjectAbstractComponent* FirstCanBuyBubble() const { return _firstCanBuyBubble; }
    // Raises the map model's estateNewAvailableBubble when the bubble changes.
    void SetFirstCanBuyBubble(MapObjectAbstractComponent* bubble);
    // The group of that bubble object, made on first ask; none for an object that is no bubble.
    EstateGroupBubble* GetGroupBubble(int id);
    // The groups of the regions after the last opened one show locked, the others open.
    void UpdateLockRegions(int lastOpenedRegion);
    void Destroy() override;

private:
    std::map<int, std::unique_ptr<EstateGroupBubble>> _groups;
    MapObjectAbstractComponent* _firstCanBuyBubble = nullptr;
};
