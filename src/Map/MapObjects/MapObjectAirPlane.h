#pragma once
// The airplane of the farm: on the own farm a tap opens the map of the story
// islands once they are open to the player.

#include "Map/MapObject.h"

class MapObjectAirPlane : public MapObject {
public:
    void OnClick() override;
    void PlaySoundOnClick() override;
};
