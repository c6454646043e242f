#pragma once
// A game loop with the silent sound output recording every play, a signed-in
// player whose switches are on, built-in clips of given lengths, and the times
// at which each clip started.

#include "game/GameLoopFixture.h"

#include "Core/Sound/SoundManager.h"
#include "Game.h"
#include "Static/GameLevels/GameLevel.h"
#include "User/UserData.h"
#include "User/UserSettings.h"

#include "engine/render/Audio.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Resources.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

class SoundFixture : public GameLoopFixture {
protected:
    SoundFixture()
    {
        Game::Create();
        Game::AudioOutput = &Output;
        Game::User = std::make_shared<UserData>();
        Game::User->Settings = std::make_shared<UserSettings>();
        Game::User->Settings->SetInt(UserSettings::SOUND, 1);
        Game::User->Settings->SetInt(UserSettings::MUSIC, 1);
        SetLevel(10);
        Sound = &engine::GameObject::Create("Game root").AddComponent<SoundManager>();
        Frame();
    }

    ~SoundFixture() override
    {
        engine::SceneManager::Reset();
        Game::AudioOutput = nullptr;
        Game::User.reset();
        Game::Sound = nullptr;
        engine::Resources::Clear();
    }

    static void SetLevel(int id)
    {
        auto level = std::make_shared<GameLevel>();
        level->SetId(id);
        Game::User->Level = level;
    }

    // An effect clip (or a track, with `track`) shipped inside the game.
    static void AddClip(const std::string& name, double length, bool track = false)
    {
        const std::string path = track ? SoundManager::GetTrackUrl(name) : SoundManager::GetSoundUrl(name);
        engine::Resources::Add(path, engine::Asset::Of(std::make_shared<const engine::AudioClip>(
            engine::AudioClip{path + ".wav", length, name})));
    }

    // Seconds since the clock started at which the clip was started, in order.
    std::vector<double> Starts(const std::string& name, bool track = false) const
    {
        const std::string path = (track ? SoundManager::GetTrackUrl(name) : SoundManager::GetSoundUrl(name)) + ".wav";
        std::vector<double> times;
        for (const auto& played : Output.Record()) {
            if (played.Clip == path) {
                times.push_back(played.Time);
            }
        }
        return times;
    }

    // The output channel of the last start of the track.
    int ChannelOf(const std::string& track) const
    {
        const std::string path = SoundManager::GetTrackUrl(track) + ".wav";
        int channel = -1;
        for (const auto& played : Output.Record()) {
            if (played.Clip == path) {
                channel = played.Channel;
            }
        }
        return channel;
    }

    void Advance(double seconds) { Frames(static_cast<int>(std::lround(seconds / FRAME))); }

    engine::NullAudio Output;
    SoundManager* Sound = nullptr;
};
