#pragma once
// The story action that locks a zone of the current map, with the message a
// tap inside shows; reading its parameters belongs to the story subsystem.

#include "IsoEngine/IsoCell.h"
#include "Static/Story/Quests/AbstractAction.h"

#include "engine/core/Promise.h"

#include <string>

class LockZoneAction : public AbstractAction {
public:
    // Resolves at once; nothing without a map.
    engine::Promise<void> Execute() const;

    IsoCell Start;
    IsoCell End;
    // A localisation key; empty for none.
    std::string Message;
    bool NeedFilter = false;
};
