#pragma once
// The poster by the road: a feature still to come, so a tap on the own farm
// only shows its coming-soon picture.

#include "Map/MapObject.h"

class MapObjectAfisha : public MapObject {
public:
    void OnClick() override;
};
