#pragma once
// The gather bubbles that the map opens around tapped jungle objects, as the
// other bubbles over story objects need them: closing them all, and the one
// open over an object. The map component that opens those bubbles answers it.

class BubbleItemCount;
class MapObject;

class IMapJungleBubbles {
public:
    virtual ~IMapJungleBubbles() = default;
    virtual void KillBubbles() = 0;
    // None when no gather bubble is open over the object.
    virtual BubbleItemCount* GetBubbleItemCountByMapObject(const MapObject& mapObject) const = 0;
};
