#pragma once
// The story action that runs a character script on its map object.

#include "Static/Story/Quests/AbstractAction.h"

#include <memory>

class NPCScript;

class RunScriptAction : public AbstractAction {
public:
    // None when the action names no script the location has.
    std::shared_ptr<NPCScript> Script;
};
