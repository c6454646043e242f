/*
 * Plays the sound named in parameter 0, passing parameter 1 as the repeat count. The chain goes on
 * at once, without waiting for the sound to end.
 */
#include "Static/Story/Actions/Base/PlaySoundAction.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/Story/Quests/LocationQuests.h"

std::string PlaySoundAction::SoundPath() const { return SoundManager::GetSoundUrl(Sound()); }

const ActionType& PlaySoundAction::Type() const { return LocationQuests::GetActionType(TYPE); }

const std::vector<ParamValue>* PlaySoundAction::ParamValues() const
{
    using V = ParamValue::ValueType;
    static const std::vector<ParamValue> values{
        {0, "Название звука", "click_icons_list", V::String},
        {1, "Повторы", "1", V::Int},
    };
    return &values;
}

engine::Promise<void> PlaySoundAction::Execute()
{
    // An empty name or an absent sound manager makes this a step that does nothing and still
    // completes.
    if (const std::string sound = Sound(); !sound.empty() && Game::Sound) {
        Game::Sound->PlaySound(sound, IntParam(1));
    }
    return engine::Promise<void>::Resolved();
}
