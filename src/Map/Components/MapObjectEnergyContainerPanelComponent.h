#pragma once
// The gift bubble over a story container whose output holds energy.

#include "Map/Components/MapObjectGiftPanelComponent.h"

class MapObjectEnergyContainerPanelComponent : public MapObjectGiftPanelComponent {};
