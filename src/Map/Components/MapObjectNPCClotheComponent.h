#pragma once
// Names the clothes pack key (the sex) of an inhabitant, so that its body
// builder dresses it in that pack instead of the player's.

#include "Map/Components/MapObjectAbstractComponent.h"

#include <string>

class MapObjectNPCClotheComponent : public MapObjectAbstractComponent {
public:
    std::string Sex;
};
