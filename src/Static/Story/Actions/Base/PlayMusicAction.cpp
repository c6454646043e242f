/*
 * Starts a music track or returns to the map's default, then completes without waiting for the
 * music. Parameter 0 is the track name and parameter 1 the volume as a whole number.
 */
#include "Static/Story/Actions/Base/PlayMusicAction.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Static/Story/Quests/LocationQuests.h"

std::string PlayMusicAction::SoundPath() const { return SoundManager::GetTrackUrl(Sound()); }

const ActionType& PlayMusicAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* PlayMusicAction::ParamValues() const
{
    using V = ParamValue::ValueType;
    static const std::vector<ParamValue> values{
        {0, "Название музыки", "quent_haven_normal_island", V::String},
        {1, "Громкость", "1", V::Int},
    };
    return &values;
}

engine::Promise<void> PlayMusicAction::Execute()
{
    const std::string music = Music();
    // With an empty name and a map shown, the volume parameter is not read at all.
    if (MapBase* map = Game::Map(); music.empty() && map != nullptr) {
        map->SetDefaultMusic();
    } else if (SoundManager* sound = Game::Sound.Get()) {
        // Zero is applied as a real volume; a value such as -1 skips the change and just switches
        // the track.
        if (const int volume = IntParam(1); volume >= 0) {
            sound->SetMusicVolume(static_cast<float>(volume), VOLUME_FADE);
        }
        sound->PlayMusic(music);
    }
    return engine::Promise<void>::Resolved();
}
