#pragma once
// The tutorial character who walks the home farm (at most one). Its walking
// and talking come with the farm's visitors; until then it is a plain map
// object that quests can point at.

#include "Map/MapObject.h"

class MapObjectTutorPers : public MapObject {};
