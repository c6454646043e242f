#pragma once
// The academy of the farm: on the own farm a tap opens the academy, once the
// player's level allows it, or with the second meta feature once the story
// island the academy needs is passed or ending.

#include "Map/MapObject.h"

class MapObjectAcademy : public MapObject {
public:
    void OnClick() override;
    void PlaySoundOnClick() override;

private:
    static bool IsIslandReady();
};
