#pragma once
// Walks the walker to the cell (parameters 0, 1); forced, puts it on the
// last cell of its path there.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/NpcScripts/Commands/IEndPointCommandAction.h"

#include <string_view>

class GoToPointCommandAction : public AbstractCommand, public IEndPointCommandAction {
public:
    static constexpr std::string_view TYPE = "goto_point_cmd";
    static constexpr std::string_view NAME = "Идти до точки";
    static constexpr std::string_view DESC = "НПС идет до точки (x, y)";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    IsoCell EndPoint() const override { return Vector2Param(0, 1); }

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
    std::shared_ptr<NPCCommandBase> forceCommandFactory(BaseCommandController& controller) override;
};
