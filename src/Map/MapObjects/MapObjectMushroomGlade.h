#pragma once
// A mushroom glade on the farm: one hedgehog at a time gathers here while mushrooms are left.

#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"

class MapObjectMushroomGlade : public MapObjectAnimalCollectorTarget {};
