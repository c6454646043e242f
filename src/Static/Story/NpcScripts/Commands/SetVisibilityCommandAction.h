/*
 * Declares a script command by its key, labels, parameter table and ordinary factory; it overrides
 * no forced factory, so a forced run takes the base class's path.
 */
#pragma once
// Shows or hides the walker's map object; nothing when forced.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"

#include <string_view>

class SetVisibilityCommandAction : public AbstractCommand {
public:
    static constexpr std::string_view TYPE = "set_visibility";
    static constexpr std::string_view NAME = "Задать видимость";
    static constexpr std::string_view DESC = "Показывать ли объект";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
};
