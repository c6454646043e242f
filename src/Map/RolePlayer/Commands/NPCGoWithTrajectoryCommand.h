#pragma once
// The walk of an NPC script step straight through a list of cells in order,
// without path finding. A cancelled move leaves it uncompleted.

#include "Map/RolePlayer/Commands/NPCCommandBase.h"

#include "IsoEngine/IsoCell.h"

#include <vector>

class NPCGoWithTrajectoryCommand : public NPCCommandBase {
public:
    NPCGoWithTrajectoryCommand(
        BaseCommandController& controller, std::shared_ptr<AbstractCommand> commandAction, std::vector<IsoCell> points);

    std::vector<IsoCell> Points;

    std::string Name() const override { return "npc_trajectory"; }
    void ForceComplete() override;

protected:
    void Execute() override;
};
