/*
 * Turns requests for effects, music and atmosphere into asset loads, fades and timed repeats on
 * three SoundChannel objects that Start creates. An effect is loaded through LoadClip and then
 * handed to PlayLoaded or StartLoopPlay, which check the switches and the state again, because
 * both may have changed during the load. Music and atmosphere each own one channel and go through
 * SwapToSound, a promise chain of fade out, load, play and fade in. The chains hold channels by
 * weak pointer and the component by handle, so a callback that arrives after destruction does
 * nothing. Current track names, pending loop names, loop sequences and per-effect end times are
 * the state that decides whether a request is ignored.
 */
#include "Core/Sound/SoundManager.h"

#include "Core/AssetsManager/AssetsManager.h"
#include "Game.h"
#include "Map/MapBase.h"
#include "Static/GameLevels/GameLevel.h"
#include "Static/Items/Item.h"
#include "Static/Items/Items.h"
#include "Static/StaticData.h"
#include "User/UserData.h"
#include "User/UserSettings.h"
#include "Utils/Utils.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Tween.h"
#include "engine/core/Random.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace {

void Info(const std::string& text)
{
    engine::Log::Write(engine::LogLevel::Info, text);
}

void LogWarning(const std::exception_ptr& error)
{
    engine::Log::Write(engine::LogLevel::Warning, engine::DescribeException(error));
}

// Null until the player's data exists. IsSoundOn and IsMusicOn read that as off, so callers need
// no check of their own.
const UserSettings* PlayerSettings()
{
    return Game::User ? Game::User->Settings.get() : nullptr;
}

} // namespace

std::string SoundManager::GetSoundUrl(std::string_view soundClass)
{
    return "sound/gameplay_sfx/" + std::string(soundClass);
}

std::string SoundManager::GetTrackUrl(std::string_view soundClass)
{
    return "sound/music_ambience/" + std::string(soundClass);
}

std::string SoundManager::AddSkinSuffixIfCan(std::string_view skin)
{
    return skin.empty() ? std::string() : "_" + std::string(skin);
}

bool SoundManager::IsSoundOn()
{
    const UserSettings* settings = PlayerSettings();
    return settings != nullptr && settings->IsSound();
}

bool SoundManager::IsMusicOn()
{
    const UserSettings* settings = PlayerSettings();
    return settings != nullptr && settings->IsMusic();
}

// A null clip is turned into a rejection here, so the success steps chained after this may
// dereference the clip. The path is captured by value because the callback can outlive the
// caller's string.
engine::Promise<std::shared_ptr<const engine::AudioClip>> SoundManager::LoadClip(const std::string& path)
{
    return AssetsManager::Create().Loader->LoadAndCache<engine::AudioClip>(path).Then(
        [path](const std::shared_ptr<const engine::AudioClip>& clip) {
            if (!clip) {
                throw std::runtime_error("Can't load " + path
                    + "\nCheck that the sound file exists and is registered in the content catalogue.");
            }
            return clip;
        });
}

engine::Promise<void> SoundManager::FadeVolumeTo(
    float volume, float duration, const std::shared_ptr<SoundChannel>& channel, bool proportional)
{
    engine::Promise<void> done;
    // Without a channel no tween is made and the promise stays pending, so steps chained on it do
    // not run.
    if (!channel) {
        return done;
    }
    // The given duration is for a full change of 1.0. Going from 0.5 to 0 with a duration of 2
    // takes 0.5 * 2 = 1 second, and a channel already at the target volume gets a duration of 0.
    if (proportional) {
        duration *= std::fabs(channel->Volume() - volume);
    }
    // The tween is also registered on the channel, so capturing the shared pointer in its
    // callbacks would make the two keep each other alive.
    std::weak_ptr<SoundChannel> weak = channel;
    auto tween = engine::Tween::To(
        [weak] {
            auto target = weak.lock();
            return target ? target->Volume() : 0.0f;
        },
        [weak](float value) {
            if (auto target = weak.lock()) {
                target->SetVolume(value);
            }
        },
        volume, duration);
    tween.SetLink(weak).OnComplete([done]() mutable { Utils::ResolveOnce(done); });
    channel->AddTween(tween);
    return done;
}

engine::Promise<void> SoundManager::SwapToSound(const std::string& path, const std::shared_ptr<SoundChannel>& channel, float volume)
{
    // Must come before the new fade, or an older fade would keep writing the same volume. The
    // promise of a fade killed here stays pending, so whatever was chained on it, such as the
    // delayed final stop in StopMusic, does not cut off the new track.
    channel->StopTweens();
    std::weak_ptr<SoundChannel> weak = channel;
    return FadeVolumeTo(MinVolume, FadeDuration, channel)
        .Then([path] { return LoadClip(path); })
        .Then([weak](const std::shared_ptr<const engine::AudioClip>& clip) {
            if (auto target = weak.lock()) {
                target->SetClip(clip);
                target->Play();
            }
        })
        .Then([weak, volume] {
            auto target = weak.lock();
            return target ? FadeVolumeTo(volume, FadeDuration, target) : engine::Promise<void>::Resolved();
        })
        .Catch(LogWarning);
}

// The first play happens at once and the sequence covers just the rest, so a count of 3 gives one
// direct play and 2 loops. A count of 1 returns an empty sequence. The count must not be 0, since
// count - 1 would then be -1, the value used for endless looping.
engine::Sequence SoundManager::PlayRepeated(
    const std::shared_ptr<SoundChannel>& channel, std::shared_ptr<const engine::AudioClip> clip, int count)
{
    channel->PlayOneShot(*clip);
    if (count == 1) {
        return {};
    }
    std::weak_ptr<SoundChannel> weak = channel;
    // Each repeat starts slightly before the previous one ends, to hide the seam: a 1.5 second
    // clip restarts every 1.4 seconds. The clamp keeps the interval from going negative for clips
    // shorter than the offset.
    const float gap = std::max(0.0f, static_cast<float>(clip->Length) - LoopSoundLengthOffset);
    auto sequence = engine::Sequence::Create();
    sequence.AppendInterval(gap)
        .AppendCallback([weak, clip] {
            auto target = weak.lock();
            // The switch is read on each pass, so a running sequence falls silent when sound is
            // off but keeps its timing.
            if (target && IsSoundOn()) {
                target->PlayOneShot(*clip);
            }
        })
        .SetLoops(count < 0 ? -1 : count - 1)
        .SetLink(weak);
    return sequence;
}

void SoundManager::Awake()
{
    // The first instance keeps the global slot. OnDestroy compares before clearing it, so
    // destroying a second instance leaves the first one registered.
    if (!Game::Sound) {
        Game::Sound = this;
    }
}

void SoundManager::Start()
{
    // The channels are null until this runs, which is why the playing methods test them first.
    _atmosphereSource = std::make_shared<SoundChannel>(0.0f, true);
    _musicSource = std::make_shared<SoundChannel>(0.0f, true);
    _soundSource = std::make_shared<SoundChannel>(1.0f, false);
}

void SoundManager::OnDestroy()
{
    if (_atmosphereSource) {
        _atmosphereSource->StopTweens();
    }
    if (_musicSource) {
        _musicSource->StopTweens();
    }
    StopAllLoopedSounds();
    if (Game::Sound.Get() == this) {
        Game::Sound = nullptr;
    }
}

// --- Effects

void SoundManager::PlaySound(const std::string& soundClass, int repeats)
{
    if (!IsSoundOn() || repeats <= 0 || soundClass.empty()) {
        return;
    }
    auto self = Self();
    LoadClip(GetSoundUrl(soundClass))
        .Then([self, soundClass, repeats](const std::shared_ptr<const engine::AudioClip>& clip) {
            if (self) {
                self->PlayLoaded(soundClass, clip, repeats);
            }
        })
        .Catch(LogWarning);
}

// The same-name check is made now that the clip is here, not when it was asked for.
void SoundManager::PlayLoaded(const std::string& soundClass, const std::shared_ptr<const engine::AudioClip>& clip, int repeats)
{
    if (!IsSoundOn() || !_soundSource) {
        return;
    }
    // Blocks the same name until 0.2 seconds after its last repeat starts. A 1.1 second clip
    // played 3 times starts at 0, 1.0 and 2.0, and the stored end is 0.2 + 1.0 * 2 = 2.2 seconds
    // from now. An expired entry is simply overwritten by the next play.
    const double now = engine::Time::Now();
    if (auto end = _playingSoundsEndTime.find(soundClass); end != _playingSoundsEndTime.end() && end->second > now) {
        return;
    }
    _playingSoundsEndTime.insert_or_assign(
        soundClass, now + MinDelayBetweenSameSounds + (clip->Length - LoopSoundLengthOffset) * (repeats - 1));
    if (repeats > 1) {
        Info("Play sound " + std::to_string(repeats) + " times: " + soundClass);
    }
    PlayRepeated(_soundSource, clip, repeats);
}

void SoundManager::PlayLoopSound(const std::string& soundClass)
{
    if (!IsSoundOn() || soundClass.empty()) {
        return;
    }
    const std::string path = GetSoundUrl(soundClass);
    Info("Play loop sound " + path);
    // The name in this list is the permission to start. StopLoopSound removes it to cancel a loop
    // whose clip has not arrived yet.
    Utils::AddOnce(_loopedSoundLoading, soundClass);
    auto self = Self();
    LoadClip(path)
        .Then([self, soundClass](const std::shared_ptr<const engine::AudioClip>& clip) {
            if (self) {
                self->StartLoopPlay(soundClass, clip);
            }
        })
        .Catch(LogWarning);
}

void SoundManager::StartLoopPlay(const std::string& soundClass, const std::shared_ptr<const engine::AudioClip>& clip)
{
    // If the same loop was requested twice during loading, the name is still listed once. The
    // first callback takes it and the second finds nothing and returns.
    auto loading = std::find(_loopedSoundLoading.begin(), _loopedSoundLoading.end(), soundClass);
    if (soundClass.empty() || !IsSoundOn() || !clip || !_soundSource || loading == _loopedSoundLoading.end()) {
        return;
    }
    _loopedSoundLoading.erase(loading);
    // A loop of this name that is already running is killed before its entry is replaced,
    // otherwise its sequence would go on with nothing left to stop it by.
    if (auto running = _loopedSoundSequences.find(soundClass); running != _loopedSoundSequences.end()) {
        running->second.Kill();
    }
    _loopedSoundSequences.insert_or_assign(soundClass, PlayRepeated(_soundSource, clip, -1));
}

void SoundManager::StopLoopSound(const std::string& soundClass)
{
    if (soundClass.empty()) {
        return;
    }
    // Done before the lookup, because a loop that is still loading has no sequence yet and the
    // method would return early.
    std::erase(_loopedSoundLoading, soundClass);
    auto running = _loopedSoundSequences.find(soundClass);
    if (running == _loopedSoundSequences.end()) {
        Info("Has not looped sound to stop: " + soundClass);
        return;
    }
    running->second.Kill();
    _loopedSoundSequences.erase(running);
    Info("Stop loop sound: " + soundClass);
}

// Ends the scheduling of further repeats. ChangeSound follows it with StopAllPlayingSounds to deal
// with what the effects channel is still playing.
void SoundManager::StopAllLoopedSounds()
{
    for (auto& [name, sequence] : _loopedSoundSequences) {
        sequence.Kill();
    }
    _loopedSoundSequences.clear();
    Info("All looped sounds stopped.");
}

void SoundManager::StopAllPlayingSounds()
{
    if (_soundSource) {
        _soundSource->Stop();
    }
}

// --- Music and atmosphere

void SoundManager::PlayMusic(const std::string& soundClass)
{
    if (!IsMusicOn() || !_musicSource) {
        return;
    }
    const std::string name = soundClass.empty() ? std::string(DefaultMusic) : soundClass;
    if (name == _currentMusicSoundClass) {
        return;
    }
    // Recorded before the load begins, so asking for the same track again during the fade or the
    // load does not restart the swap.
    _currentMusicSoundClass = name;
    const std::string path = GetTrackUrl(name);
    Info("Play music " + path);
    _musicIPromise = SwapToSound(path, _musicSource, _limitedMusicVolume);
}

void SoundManager::SetMusicVolume(float volume, float duration)
{
    if (!_musicSource) {
        return;
    }
    _limitedMusicVolume = volume;
    // A fade started during a swap would compete with the swap's own fades, so it is queued behind
    // it. With a swap to volume 1 in progress, a call with 0.3 lets it finish and then fades down
    // over 0.7 * 2 = 1.4 seconds.
    if (_musicIPromise) {
        std::weak_ptr<SoundChannel> weak = _musicSource;
        _musicIPromise = _musicIPromise->Then([weak, volume, duration] {
            auto music = weak.lock();
            return music ? FadeVolumeTo(volume, duration, music) : engine::Promise<void>::Resolved();
        });
    } else {
        _musicIPromise = FadeVolumeTo(volume, duration, _musicSource);
    }
}

void SoundManager::StopMusic(bool instantly)
{
    if (!_musicSource) {
        return;
    }
    // The gradual stop is a fade followed by the instant stop, so the track name and the stored
    // promise are cleared only when the fade completes.
    if (!instantly) {
        auto self = Self();
        FadeVolumeTo(MinVolume, FadeDuration, _musicSource).Then([self] {
            if (self) {
                self->StopMusic(true);
            }
        });
        return;
    }
    _musicSource->SetVolume(MinVolume);
    _musicSource->Stop();
    _musicSource->StopTweens();
    // Dropping the promise matters because the tweens just stopped may leave it pending for good.
    // A later SetMusicVolume then fades directly and does not wait on it.
    _musicIPromise.reset();
    _currentMusicSoundClass.clear();
}

void SoundManager::PlayAtmosphere(const std::optional<std::string>& soundClass)
{
    // A missing name counts as an empty one, so asking for silence when nothing is current returns
    // here.
    if (!IsSoundOn() || !_atmosphereSource || soundClass.value_or("") == _currentAtmosphereSoundClass) {
        return;
    }
    if (!soundClass || soundClass->empty()) {
        StopAtmosphere(false);
        // Cleared at once, without waiting for the fade, so a request for the same atmosphere
        // during the fade out is not taken as already playing.
        _currentAtmosphereSoundClass.clear();
        return;
    }
    _currentAtmosphereSoundClass = *soundClass;
    const std::string path = GetTrackUrl(*soundClass);
    Info("Play atmosphere " + path);
    _atmosphereIPromise = SwapToSound(path, _atmosphereSource, MaxVolume);
}

void SoundManager::StopAtmosphere(bool instantly)
{
    if (!_atmosphereSource) {
        return;
    }
    if (!instantly) {
        auto self = Self();
        FadeVolumeTo(MinVolume, FadeDuration, _atmosphereSource).Then([self] {
            if (self) {
                self->StopAtmosphere(true);
            }
        });
        return;
    }
    _atmosphereSource->SetVolume(MinVolume);
    _atmosphereSource->Stop();
    _atmosphereSource->StopTweens();
    _atmosphereIPromise.reset();
    _currentAtmosphereSoundClass.clear();
}

// --- Switches

void SoundManager::ChangeMusic(bool on)
{
    if (!on) {
        StopMusic(true);
        return;
    }
    // With a map loaded the map chooses the track, and the default is used only without one.
    // ChangeSound does the same for the atmosphere, which follows the sound switch and not the
    // music switch.
    if (MapBase* map = Game::Map()) {
        map->SetDefaultMusic();
    } else {
        PlayMusic(std::string(DefaultMusic));
    }
}

void SoundManager::ChangeSound(bool on)
{
    if (on) {
        if (MapBase* map = Game::Map()) {
            map->SetDefaultAtmosphere();
        } else {
            PlayAtmosphere(std::string(DefaultAtmosphere));
        }
        return;
    }
    StopAtmosphere(true);
    StopAllLoopedSounds();
    StopAllPlayingSounds();
}

void SoundManager::OnActivate()
{
    // Passing the stored values also covers the off case, where the call stops whatever is
    // playing.
    ChangeMusic(IsMusicOn());
    ChangeSound(IsSoundOn());
}

void SoundManager::OnDeactivate()
{
    ChangeMusic(false);
    ChangeSound(false);
}

// --- Variants and rewards

bool SoundManager::IsSmallLevel()
{
    const GameLevel* level = Game::User ? Game::User->Level.get() : nullptr;
    // A player without level data counts as small. With the limit of 3, level 2 is small and level
    // 3 is not.
    return level == nullptr || level->Id < LimitOfUserLevelForRandomSound;
}

int SoundManager::RandomVariant(int count, bool oneAtSmallLevel)
{
    if (oneAtSmallLevel && IsSmallLevel()) {
        return 1;
    }
    // Index counts from 0 while the sound names count from 1, so a count of 3 gives 1, 2 or 3.
    return 1 + engine::Random::Index(count);
}

void SoundManager::OnDropCollected(const Item& item)
{
    const Items* items = Game::Static ? Game::Static->Items.get() : nullptr;
    // Special items are matched by address, so the argument must be the very object held in the
    // static data. An equal copy would fall through to the Type checks, and a special item that is
    // null matches nothing.
    const auto is = [&item](const std::shared_ptr<Item>& special) { return special.get() == &item; };
    if (items != nullptr && is(items->Exp())) {
        PlaySound("prilet_xp" + std::to_string(RandomVariant(3, true)));
    } else if (items != nullptr && is(items->Money1())) {
        PlaySound("coins");
    } else if (items != nullptr && is(items->Money2())) {
        PlaySound("diamond");
    } else if (items != nullptr
        && (is(items->FPToken()) || is(items->FPCar()) || is(items->FPDoubleToken()) || is(items->FPTrainItem()))) {
        PlaySound("token");
    } else if (item.Type == "shed" || item.Type == "silos" || item.Type == "fishstorage") {
        PlaySound("prilet_silosnaia_bashnia");
    }
}

std::optional<std::string> SoundManager::GetAnimalRandom(std::string_view modelId)
{
    // The prefix is joined directly to the number, so the underscore belongs to the prefix where
    // the name has one: "cow_" gives "cow_2", while "chicken" gives "chicken2". The std::less<>
    // comparator allows the lookup by string_view without building a string.
    static const std::map<std::string, std::string, std::less<>> prefixes = {
        {"ChickenCorral", "chicken"}, {"ChickenCorralAcademy", "chicken"},
        {"CowCorral", "cow_"}, {"CowCorralAcademy", "cow_"},
        {"DuckCorral", "ducks_"}, {"DuckCorralAcademy", "ducks_"},
        {"GoatCorral", "goats_"}, {"GoatCorralAcademy", "goats_"},
        {"PigCorral", "pig_"}, {"PigCorralAcademy", "pig_"},
        {"SheepCorral", "sheep_"}, {"SheepCorralAcademy", "sheep_"},
        {"BeeHiveTree", "bees_"},
    };
    const auto prefix = prefixes.find(modelId);
    if (prefix == prefixes.end()) {
        return std::nullopt;
    }
    return prefix->second + std::to_string(RandomVariant(NumberOfAnimalSounds, true));
}

void SoundManager::PlayAnimalRandom(std::string_view modelId)
{
    if (auto name = GetAnimalRandom(modelId)) {
        PlaySound(*name);
    }
}

std::string SoundManager::GetSoundCollectPlant()
{
    return "sbor_urogaia" + std::to_string(RandomVariant(3, true));
}
