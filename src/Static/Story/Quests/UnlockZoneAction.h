#pragma once
// The story action that unlocks a zone of the current map.

#include "IsoEngine/IsoCell.h"
#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Promise.h"

class UnlockZoneAction : public AbstractAction {
public:
    // Resolves at once; nothing without a map.
    engine::Promise<void> Execute() const;

    IsoCell Start;
    IsoCell End;
};
