#pragma once
// The task bubble over a party guest, small or big.

#include "Map/Components/MapObjectAbstractComponent.h"

class MapObjectPartyGuestBubbleComponent : public MapObjectAbstractComponent {
public:
    bool IsBig() const { return _isBig; }
    void ToggleToBig() { _isBig = true; }

private:
    bool _isBig = false;
};
