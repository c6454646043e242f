#pragma once
// A story object that cannot be cleared: it keeps blocking the clouds' waves
// even while its model is marked removed.

#include "Map/Components/MapObjectStoryComponentAbstract.h"

class StoryObjectNotRemovableComponent : public MapObjectStoryComponentAbstract {};
