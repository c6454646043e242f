/*
 * Declares a command with a single parameter, the speed, that overrides both factories.
 */
#pragma once
// Sets the walker's movement speed, forced or not.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"

#include <string_view>

class SetSpeedCommandAction : public AbstractCommand {
public:
    static constexpr std::string_view TYPE = "set_speed_cmd";
    static constexpr std::string_view NAME = "Задать скорость";
    // Names the default of 75 that the table in ParamValues() also holds; change both together.
    static constexpr std::string_view DESC = "Задает скорость НПС, стандартное значение 75";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
    // Needed so that a forced run still leaves the walker with the new speed.
    std::shared_ptr<NPCCommandBase> forceCommandFactory(BaseCommandController& controller) override;
};
