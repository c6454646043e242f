/*
 * Declares a command that also reports its end point, so other code can ask where the walker will
 * end up without running it.
 */
#pragma once
// Teleports the walker to the cell (parameters 0, 1); forced, puts it there.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"
#include "Static/Story/NpcScripts/Commands/IEndPointCommandAction.h"

#include <string_view>

class TPCommandAction : public AbstractCommand, public IEndPointCommandAction {
public:
    static constexpr std::string_view TYPE = "tp_cmd";
    static constexpr std::string_view NAME = "Телепорт";
    static constexpr std::string_view DESC = "НПС мгновенно перемещается; если задана анимация, время исчезновения не учитывается";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    // Reads the same two parameters as both factories; a change of their indices has to be made in
    // all three places.
    IsoCell EndPoint() const override { return Vector2Param(0, 1); }

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
    std::shared_ptr<NPCCommandBase> forceCommandFactory(BaseCommandController& controller) override;
};
