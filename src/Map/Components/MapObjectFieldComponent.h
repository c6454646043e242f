#pragma once
// The component kind of a crop field; it carries no behaviour of its own.

#include "Map/Components/MapObjectAbstractComponent.h"

class MapObjectFieldComponent : public MapObjectAbstractComponent {};
