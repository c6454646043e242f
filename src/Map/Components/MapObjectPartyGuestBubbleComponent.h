#pragma once
// The task bubble over a party guest, small or big.

#include "Map/Components/MapObjectAbstractComponent.h"

class MapObjectPartyGuestBubbleComponent : public MapObjectAbstractComponent {
public:
    bool IsBig() const { return _isBig; }
    bool IsShown() const { return _isShown; }
    void ToggleToBig() { _isBig = true; _isShown = true; }
    void ToggleToSmall() { _isBig = false; _isShown = true; }
    void RemoveBubble() { _isShown = false; }

private:
    bool _isBig = false;
    bool _isShown = true;
};
