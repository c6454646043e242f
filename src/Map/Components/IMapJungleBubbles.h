#pragma once
// The gather bubbles that the map opens around tapped jungle objects, as the
// other bubbles and the jungle objects need them: opening them around a tapped
// object, opening one, closing them all, and the one open over an object. The
// map component that opens those bubbles answers it.

class BubbleItemCount;
class MapObject;

class IMapJungleBubbles {
public:
    virtual ~IMapJungleBubbles() = default;
    // A jungle object was tapped: the bubbles open around it.
    virtual void OnClickMapObject(MapObject& mapObject) = 0;
    // Opens or updates the bubble of one object; false when it is refused.
    virtual bool AddPanelToObject(MapObject& mapObject, bool isActive) = 0;
    virtual void KillBubbles() = 0;
    // None when no gather bubble is open over the object.
    virtual BubbleItemCount* GetBubbleItemCountByMapObject(const MapObject& mapObject) const = 0;
};
