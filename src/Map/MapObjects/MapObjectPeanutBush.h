#pragma once
// A peanut bush on the farm: one squirrel at a time picks here while peanuts are left.

#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"

class MapObjectPeanutBush : public MapObjectAnimalCollectorTarget {};
