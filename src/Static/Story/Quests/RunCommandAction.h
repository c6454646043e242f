#pragma once
// The story action that runs script commands of its own on its map object.

#include "Static/Story/Quests/AbstractAction.h"

#include <memory>

class NPCScript;

class RunCommandAction : public AbstractAction {
public:
    // None for an action without commands.
    std::shared_ptr<NPCScript> Script;
};
