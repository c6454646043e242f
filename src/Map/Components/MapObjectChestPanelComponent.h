#pragma once
// The gift bubble over a locked story chest.

#include "Map/Components/MapObjectGiftPanelComponent.h"

class MapObjectChestPanelComponent : public MapObjectGiftPanelComponent {};
