#pragma once
// Short animations of map objects that scripts and removals wait for.

#include "engine/core/Promise.h"

class MapObjectStory;

class ObjectAnimHelper {
public:
    ObjectAnimHelper() = delete;

    // Resolved when the object's removal animation has played: on the next
    // frame, as the removal clips are part of the objects' art.
    static engine::Promise<void> ByAnim(MapObjectStory& mapObject);
};
