/*
 * Declares a pause step with a single parameter; only the ordinary factory is overridden, so a
 * forced run gets no wait from this class.
 */
#pragma once
// Waits parameter 0 seconds; nothing when forced.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"

#include <string_view>

class WaitCommandAction : public AbstractCommand {
public:
    static constexpr std::string_view TYPE = "wait_cmd";
    static constexpr std::string_view NAME = "Ждать";
    static constexpr std::string_view DESC = "НПС простаивает N секунд";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
};
