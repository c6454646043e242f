#pragma once
// A speech bubble on screen over its object or the walker for parameter 2
// seconds; nothing when forced or without a target.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"

#include <string_view>

class NewBubbleCommandAction : public AbstractCommand {
public:
    static constexpr std::string_view TYPE = "new_bubble_cmd";
    static constexpr std::string_view NAME = "Диалог GUI";
    static constexpr std::string_view DESC = "Показывает облако с текстом над НПС";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
};
