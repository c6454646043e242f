#pragma once
// The base of a story object's own behaviour (clearing, unlocking, opening).
// The kinds themselves come with the story object components; until then the
// base only lets the map tell story objects with a behaviour from the rest.

#include "Map/Components/MapObjectAbstractComponent.h"

class MapObjectStoryComponentAbstract : public MapObjectAbstractComponent {};
