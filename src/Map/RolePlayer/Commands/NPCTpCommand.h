#pragma once
// An NPC script step that puts the character on Point at once. Its fade time
// and start and end animations take no part in the teleport.

#include "Map/RolePlayer/Commands/NPCCommandBase.h"

#include "IsoEngine/IsoCell.h"

class NPCTpCommand : public NPCCommandBase {
public:
    using NPCCommandBase::NPCCommandBase;

    IsoCell Point{0, 0};
    float Time = 0.0f;
    std::string StartAnim;
    std::string EndAnim;

    std::string Name() const override { return "npc_tp"; }

protected:
    void Execute() override;
};
