#pragma once
// A honey flower on the farm: the hive's bees fly to it while it has honey, any number at once.

#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"

class MapObjectHoneyFlower : public MapObjectAnimalCollectorTarget {};
