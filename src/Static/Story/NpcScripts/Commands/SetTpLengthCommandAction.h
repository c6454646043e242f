/*
 * Declares a command with one parameter, a path length, that acts in both ordinary and forced
 * runs.
 */
#pragma once
// Sets the path length from which the walker teleports, forced or not.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"

#include <string_view>

class SetTpLengthCommandAction : public AbstractCommand {
public:
    static constexpr std::string_view TYPE = "set_tp_cmd";
    static constexpr std::string_view NAME = "Задать длину перемещения";
    // States the default of 15, which the table in ParamValues() holds as well; keep the two
    // equal.
    static constexpr std::string_view DESC = "Задает минимальную длину пути, с которой персонаж телепортируется (по умолчанию 15)";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
    std::shared_ptr<NPCCommandBase> forceCommandFactory(BaseCommandController& controller) override;
};
