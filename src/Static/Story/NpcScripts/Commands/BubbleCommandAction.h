/*
 * Declares a speech command with two parameters that overrides the ordinary factory and leaves the
 * forced one to its base.
 */
#pragma once
// The older speech cloud over the walker; nothing when forced.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"

#include <string_view>

class BubbleCommandAction : public AbstractCommand {
public:
    // Type() finds the registry entry by this key, so the entry must use the same text.
    static constexpr std::string_view TYPE = "bubble_cmd";
    static constexpr std::string_view NAME = "Диалоговое облако";
    static constexpr std::string_view DESC = "Показывает облако с текстом над НПС; при длительности меньше 0 закрывается только по клику";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
};
