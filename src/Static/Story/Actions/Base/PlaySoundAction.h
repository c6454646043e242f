/*
 * Declares a story action whose sound name and repeat count live in the numbered parameters, so
 * ParamValues, Sound and Execute must agree on the indices.
 */
#pragma once
// Plays a sound a number of times.

#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Actions/IBase/ISoundAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string>
#include <string_view>
#include <vector>

class PlaySoundAction : public AbstractAction, public ISoundAction, public IParamsAction {
public:
    static constexpr std::string_view TYPE = "play_sound";
    static constexpr std::string_view NAME = "Проиграть звук";
    static constexpr std::string_view DESC = "Запускает звуковое сопровождение";

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    engine::Promise<void> Execute() override;
    std::string Sound() const override { return StringParam(0); }
    // Built from Sound() with the sound URL lookup, where PlayMusicAction uses the track one.
    std::string SoundPath() const override;
};
