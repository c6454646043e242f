#pragma once
// Switches the music loop and its volume; without a name it brings back the
// music of the map shown.

#include "Static/Story/Actions/IBase/IParamsAction.h"
#include "Static/Story/Actions/IBase/ISoundAction.h"
#include "Static/Story/Quests/AbstractAction.h"

#include <string>
#include <string_view>
#include <vector>

class PlayMusicAction : public AbstractAction, public ISoundAction, public IParamsAction {
public:
    static constexpr std::string_view TYPE = "play_music";
    static constexpr std::string_view NAME = "Проиграть музыку";
    static constexpr std::string_view DESC = "Запускает музыкальное сопровождение. 1 = обычная громкость";
    // Seconds the volume takes to reach the asked one.
    static constexpr float VOLUME_FADE = 2.0f;

    const ActionType& Type() const override;
    const std::vector<ParamValue>* ParamValues() const override;
    // A negative volume keeps the volume as it is.
    engine::Promise<void> Execute() override;
    std::string Sound() const override { return StringParam(0); }
    std::string SoundPath() const override;
    std::string Music() const { return StringParam(0); }
};
