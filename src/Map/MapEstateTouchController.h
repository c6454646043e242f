#pragma once
// The touch controller of the estate maps: objects are not moved there, so a
// finger resting on an own object whose group can be chosen shows the grab
// hint at the touch point, and a long press opens the group's skin choice.

#include "Map/MapTouchController.h"

class MapObjectEstateBubbleComponent;

class MapEstateTouchController : public MapTouchController {
public:
    void OnObjectDown(IsoObject* isoObject) override;
    void CreateArrows(IsoObject* isoObject) override;
    void OnObjectLongClick(IsoObject* isoObject) override;

    // The bubble of the object's group when its level can be bought or chosen now; else null.
    MapObjectEstateBubbleComponent* GetBubbleFromObject(IsoObject* isoObject) const;

private:
    // On the current player's map only.
    MapObjectEstateBubbleComponent* OwnBubbleOf(IsoObject* isoObject) const;
};
