#pragma once
// Dresses a character from a clothes pack. The look is assembled by the
// character art; without it the character keeps its placeholder.

#include "Map/Components/MapObjectAbstractComponent.h"

#include <string>

class MapObjectPersBuilderComponent : public MapObjectAbstractComponent {
public:
    // Empty for the player's own clothes.
    std::string Pack;
};
