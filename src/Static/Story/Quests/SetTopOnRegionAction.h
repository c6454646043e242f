#pragma once
// The story action that makes a region of the current map show the top
// overlay of another number; reading its parameters belongs to the story
// subsystem.

#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Promise.h"

class SetTopOnRegionAction : public AbstractAction {
public:
    // Resolves at once; nothing without a map or a top surface on it.
    engine::Promise<void> Execute() const;

    int ClipId = 0;
    int RegionId = 0;
};
