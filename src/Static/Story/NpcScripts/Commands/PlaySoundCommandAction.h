#pragma once
// Plays a sound at once: over the whole island, or at its object or the
// walker (positioned, or only while it is on screen); nothing when forced.

#include "Static/Story/NpcScripts/Base/AbstractCommand.h"

#include <string_view>

class PlaySoundCommandAction : public AbstractCommand {
public:
    static constexpr std::string_view TYPE = "sound_cmd";
    static constexpr std::string_view NAME = "Проиграть звук";
    static constexpr std::string_view DESC = "Дает НПС звук";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;

protected:
    std::shared_ptr<NPCCommandBase> commandFactory(BaseCommandController& controller) override;
};
