/*
 * Declares a walk given by four coordinates, without a table of defaults, that reports its second
 * cell as the end point.
 */
#pragma once
// Walks the walker straight through two cells; forced, puts it on the second.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/NpcScripts/Commands/IEndPointCommandAction.h"

#include <string_view>

class GoWithTrajectoryCommandAction : public AbstractCommand, public IEndPointCommandAction {
public:
    static constexpr std::string_view TYPE = "trajectory_cmd";
    static constexpr std::string_view NAME = "Идти по траектории";
    static constexpr std::string_view DESC = "НПС идет по траектории (x1:y1 - x2:y2)";

    const ActionType& Type() const override;
    // Reads the same pair as the forced run; the two must agree, or the reported cell would differ
    // from where that run leaves the walker.
    IsoCell EndPoint() const override { return Vector2Param(2, 3); }

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
    std::shared_ptr<NPCCommandBase> forceCommandFactory(BaseCommandController& controller) override;
};
