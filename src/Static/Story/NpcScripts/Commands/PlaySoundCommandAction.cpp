/*
 * Plays the sound directly from the factory and returns null on every path, so no command is left
 * to run. Parameter 1 chooses between the whole island and a single target, which is the part's
 * object or else the walker.
 */
#include "Static/Story/NpcScripts/Commands/PlaySoundCommandAction.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Map/MapObject.h"
#include "Static/Settings.h"
#include "Static/Story/NpcScripts/Base/ScriptPartType.h"
#include "Static/Story/NpcScripts/NPCScripts.h"
#include "Utils/Utils.h"

#include <memory>
#include <string>

const ActionType& PlaySoundCommandAction::Type() const { return NPCScripts::GetCommandType(TYPE); }

const std::vector<ParamValue>* PlaySoundCommandAction::ParamValues() const
{
    static const std::vector<ParamValue> table{
        {0, "Звук", "click_icons_list", ParamValue::ValueType::String},
        {1, "На весь остров?", "1", ParamValue::ValueType::Bool},
    };
    return &table;
}

std::shared_ptr<NPCCommandBase> PlaySoundCommandAction::commandFactory(BaseCommandController& controller)
{
    const std::string sound = StringParam(0);
    if (sound.empty()) {
        return nullptr;
    }
    ::MapObject* target = MapObject();
    if (target == nullptr) {
        target = WalkerObject(controller);
    }
    SoundManager* manager = Game::Sound.Get();
    // Handled before the target check, because island-wide sound needs no target.
    if (BoolParam(1)) {
        if (manager != nullptr) {
            manager->PlaySound(sound);
        }
        return nullptr;
    }
    if (target == nullptr) {
        return nullptr;
    }
    const Settings* settings = Game::Settings();
    // Missing settings count as 3D sound switched on. With it off the manager gets no position, so
    // visibility on the main camera decides whether the sound is played.
    if (settings == nullptr || settings->IS_3D_SOUND) {
        Utils::PlaySound(*target, sound);
    } else if (manager != nullptr && target->IsVisibleOnMainCamera()) {
        manager->PlaySound(sound);
    }
    return nullptr;
}
