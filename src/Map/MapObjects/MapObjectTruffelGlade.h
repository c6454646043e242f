#pragma once
// A truffle glade on the farm: one dog of the dogs house at a time digs here while truffles are left.

#include "Map/MapObjects/MapObjectAnimalCollectorTarget.h"

class MapObjectTruffelGlade : public MapObjectAnimalCollectorTarget {};
