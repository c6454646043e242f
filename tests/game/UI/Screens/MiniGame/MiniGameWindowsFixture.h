/*
 * Lets window tests count sounds by name. The constructor registers short clips under the urls
 * that the sound manager uses, and Played looks for the same urls in the record of Output.
 * Game::AudioOutput points to that member, so the destructor has to clear the global before the
 * fixture's members go away. A test that expects a clip outside the registered names must add it
 * first.
 */
#pragma once
// The submarine event's room with a window controller and a sound output that
// records every clip played, for the shared mini-game windows.

#include "game/Core/Controllers/SubmarineEventFixture.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "UI/WindowsSystem/Components/WindowsController.h"
#include "User/UserSettings.h"

#include "engine/render/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <string>

namespace test {

class MiniGameWindowsFixture : public SubmarineEventFixture {
protected:
    MiniGameWindowsFixture()
    {
        Windows = &engine::GameObject::Create("Windows").AddComponent<WindowsController>();
        Game::AudioOutput = &Output;
        Game::User->Settings->SetInt(UserSettings::SOUND, 1);
        for (const char* name : {"prohibited", "book_page_turning", "book_open_eq", "tab_list"}) {
            engine::Resources::Add(SoundManager::GetSoundUrl(name),
                engine::Asset::Of(std::make_shared<const engine::AudioClip>(
                    engine::AudioClip{SoundManager::GetSoundUrl(name) + ".wav", 0.1, name})));
        }
        engine::GameObject::Create("Sound").AddComponent<SoundManager>();
        Room(R"("next_map": 2)");
        Frame();
    }

    ~MiniGameWindowsFixture() override
    {
        // Windows are closed and given their frames while the sound globals are still set, so
        // whatever the closing plays still finds an output.
        Windows->CloseAllScreens();
        Frames(30);
        Game::Sound = nullptr;
        Game::AudioOutput = nullptr;
    }

    int Played(const std::string& name) const
    {
        // The url and the .wav ending must match the ones built in the constructor, or the count
        // stays 0.
        return static_cast<int>(std::ranges::count_if(Output.Record(),
            [&name](const auto& clip) { return clip.Clip == SoundManager::GetSoundUrl(name) + ".wav"; }));
    }

    WindowsController* Windows = nullptr;
    engine::NullAudio Output;
};

} // namespace test
