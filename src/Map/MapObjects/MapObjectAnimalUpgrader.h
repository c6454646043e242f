#pragma once
// The animals' training base. Bought later: at level 1 a build bubble invites
// the player once the level allows, and a tap offers the purchase; bought, a
// tap opens the training. Only the own farm's base answers taps.

#include "Map/MapObject.h"

class MapObjectAnimalUpgrader : public MapObject {
public:
    bool IsBuilt() const override;
    void AfterInit() override;
    void OnClick() override;
    void PlaySoundOnClick() override;
};
