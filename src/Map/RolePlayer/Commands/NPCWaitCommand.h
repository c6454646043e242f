#pragma once
// An NPC script step that waits Time seconds; 0 completes inside Execute.

#include "Map/RolePlayer/Commands/NPCCommandBase.h"

class NPCWaitCommand : public NPCCommandBase {
public:
    using NPCCommandBase::NPCCommandBase;

    float Time = 0.0f;

    std::string Name() const override { return "npc_wait"; }

protected:
    void Execute() override;
};
