#pragma once
// The player's own figure on a map: its look is built by its components, so
// the base content load never runs for it.

#include "Map/MapObject.h"

class MapObjectPlayer : public MapObject {
public:
    void UpdateContent() override {}
};
