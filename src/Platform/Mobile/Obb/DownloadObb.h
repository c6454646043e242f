#pragma once
// The expansion-file step of the start: the game's large data files must be on
// the device before the game object is made. This build ships its data with
// the program, so the files are always there.

#include "engine/core/Promise.h"

class DownloadObb {
public:
    virtual ~DownloadObb() = default;

    // Resolved once the expansion files are available.
    virtual engine::Promise<void> Download() { return engine::Promise<void>::Resolved(); }
};
