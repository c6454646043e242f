#pragma once
// The HUD's offer icons. The offers model is not built yet, so there are no
// returning offers to check and no icons to remove.

#include "engine/core/Promise.h"

class OffersController {
public:
    virtual ~OffersController() = default;

    // Checks the player's returning offers once the game has loaded.
    virtual engine::Promise<void> OnGameLoad() { return engine::Promise<void>::Resolved(); }
    // Removes every offer icon from the panels.
    virtual void Clear() {}
};
