#pragma once
// The museum of the home farm: a tap opens the player's museum once the
// player's level allows it.

#include "Map/MapObject.h"

class MapObjectMuseum : public MapObject {
public:
    void OnClick() override;
    void PlaySoundOnClick() override;
};
