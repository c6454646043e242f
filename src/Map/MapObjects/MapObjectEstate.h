#pragma once
// The scene object of an estate map: a tap neither lifts it as a selection nor
// makes a sound.

#include "Map/MapObject.h"

class MapObjectEstate : public MapObject {
public:
    void OnSelect() override {}
    void PlaySoundOnClick() override {}
};
