#pragma once
// The player's sound switched on, a silent output that records every clip
// played, short built-in clips of the given names and a sound manager, for a
// test that checks which sound a control plays. Lives inside a test with a
// player and a scene; forgets the output and the manager when it goes.

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/render/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

namespace test {

class SoundRecorder {
public:
    SoundRecorder(std::initializer_list<const char*> names, double length = 0.1)
    {
        Game::AudioOutput = &Output;
        if (Game::User->Settings == nullptr) {
            Game::User->Settings = std::make_shared<UserSettings>();
        }
        Game::User->Settings->SetInt(UserSettings::SOUND, 1);
        for (const char* name : names) {
            engine::Resources::Add(SoundManager::GetSoundUrl(name),
                engine::Asset::Of(std::make_shared<const engine::AudioClip>(
                    engine::AudioClip{SoundManager::GetSoundUrl(name) + ".wav", length, name})));
        }
        engine::GameObject::Create("Sound").AddComponent<SoundManager>();
    }
    SoundRecorder(const SoundRecorder&) = delete;
    SoundRecorder& operator=(const SoundRecorder&) = delete;
    ~SoundRecorder()
    {
        Game::Sound = nullptr;
        Game::AudioOutput = nullptr;
    }

    // How many times the clip of `name` started.
    int Played(const std::string& name) const
    {
        return static_cast<int>(std::ranges::count_if(Output.Record(),
            [&name](const auto& clip) { return clip.Clip == SoundManager::GetSoundUrl(name) + ".wav"; }));
    }

    engine::NullAudio Output;
};

} // namespace test
