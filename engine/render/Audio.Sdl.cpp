// The SDL2_mixer backend, and the choice between it and the silent one. Only one
// mixer backend should exist at a time: the mixer's channels are process-wide.

#include "engine/core/Log.h"
#include "engine/render/Audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cmath>
#include <unordered_map>

namespace engine {

namespace {

// The overloads let one deleter serve both pointer types, each with the mixer's matching free
// call.
struct MixDeleter {
    void operator()(Mix_Chunk* chunk) const { Mix_FreeChunk(chunk); }
    void operator()(Mix_Music* music) const { Mix_FreeMusic(music); }
};

using ChunkPtr = std::unique_ptr<Mix_Chunk, MixDeleter>;
using MusicPtr = std::unique_ptr<Mix_Music, MixDeleter>;

// Scales 0..1 to the mixer's whole steps, 0 to 128: 0.5 gives 64, and 0.3 gives 38.4, rounded to
// 38. Clamping first also keeps a NaN away from lround.
int MixVolume(float volume)
{
    return static_cast<int>(std::lround(Audio::ClampVolume(volume) * MIX_MAX_VOLUME));
}

// Plays through the mixer and keeps only what the mixer does not: the loaded clips, the current
// track and the paused flag. Clips stay in the map until the destructor, so the raw pointers Clip
// hands out remain valid while channels play them.
class SdlAudio final : public Audio {
public:
    // Null when no audio device opens.
    static std::unique_ptr<Audio> Open();
    ~SdlAudio() override;

    bool LoadClip(const std::string& path) override { return Clip(path) != nullptr; }
    std::optional<double> ClipLength(const std::string& path) override;
    int Play(const std::string& path, int channel, float volume, bool loop) override;
    void Stop(int channel) override;
    void StopAll() override { Mix_HaltChannel(-1); }
    void SetVolume(int channel, float volume) override
    {
        if (IsChannel(channel)) {
            Mix_Volume(channel, MixVolume(volume));
        }
    }
    // The mixer counts a paused channel as playing, which is what the interface promises.
    bool IsPlaying(int channel) const override { return IsChannel(channel) && Mix_Playing(channel) != 0; }

    bool PlayMusic(const std::string& path, float volume, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override { Mix_VolumeMusic(MixVolume(volume)); }
    // Passing -1 asks for the volume without changing it. The answer carries the rounding of
    // MixVolume: 0.3 was stored as 38 and reads back as about 0.297.
    float MusicVolume() const override { return static_cast<float>(Mix_VolumeMusic(-1)) / MIX_MAX_VOLUME; }
    bool IsMusicPlaying() const override { return Mix_PlayingMusic() != 0; }

    void Pause() override;
    void Resume() override;
    bool IsPaused() const override { return _paused; }

private:
    SdlAudio() = default;

    Mix_Chunk* Clip(const std::string& path);
    static int FreeChannel();

    std::unordered_map<std::string, ChunkPtr> _clips;
    MusicPtr _music;
    bool _paused = false;
};

std::unique_ptr<Audio> SdlAudio::Open()
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        // Each successful init needs its own quit, so a failed open gives the subsystem back
        // before returning.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    // The mixer opens with fewer channels than this; without the call the upper channel numbers
    // would pass IsChannel and yet not exist.
    Mix_AllocateChannels(ChannelCount);
    return std::unique_ptr<Audio>(new SdlAudio());
}

SdlAudio::~SdlAudio()
{
    // Playback stops first, then the clips and the track are freed while the mixer is still open.
    // Left to the members' own destructors, they would be freed after Mix_CloseAudio.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    _clips.clear();
    _music.reset();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

std::optional<double> SdlAudio::ClipLength(const std::string& path)
{
    const auto* chunk = Clip(path);
    int frequency = 0;
    Uint16 format = 0;
    int channels = 0;
    if (!chunk || Mix_QuerySpec(&frequency, &format, &channels) == 0) {
        return std::nullopt;
    }
    // Loading converts a clip to the device's format, so the device's figures apply to its bytes.
    // With 16-bit stereo at 44100 Hz a frame is 16 / 8 * 2 = 4 bytes, and 176400 bytes last one
    // second.
    const int frameBytes = SDL_AUDIO_BITSIZE(format) / 8 * channels;
    return static_cast<double>(chunk->alen) / frameBytes / frequency;
}

int SdlAudio::Play(const std::string& path, int channel, float volume, bool loop)
{
    // Loaded before a channel is touched, so a clip that fails leaves whatever is playing alone.
    auto* chunk = Clip(path);
    if (!chunk) {
        return -1;
    }
    // The channel is picked here so its volume is set before the first sample mixes.
    if (channel == AnyChannel) {
        channel = FreeChannel();
    }
    // Also catches the -1 of FreeChannel when every channel is busy.
    if (!IsChannel(channel)) {
        Log::Write(LogLevel::Warning, "Audio: no channel " + std::to_string(channel) + " for " + path);
        return -1;
    }
    Mix_Volume(channel, MixVolume(volume));
    // The last argument counts repeats after the first pass: 0 plays once, -1 repeats without end.
    if (Mix_PlayChannel(channel, chunk, loop ? -1 : 0) < 0) {
        Log::Write(LogLevel::Warning, "Audio: " + path + " did not play: " + Mix_GetError());
        return -1;
    }
    // A pause holds only the channels active when it was made, so a clip started later has to be
    // held by itself until Resume.
    if (_paused) {
        Mix_Pause(channel);
    }
    return channel;
}

void SdlAudio::Stop(int channel)
{
    if (IsChannel(channel)) {
        Mix_HaltChannel(channel);
    }
}

bool SdlAudio::PlayMusic(const std::string& path, float volume, bool loop)
{
    // The old track ends here even if the new one then fails to load.
    StopMusic();
    _music.reset(Mix_LoadMUS(path.c_str()));
    if (!_music) {
        Log::Write(LogLevel::Warning, "Audio: music " + path + " failed to load: " + Mix_GetError());
        return false;
    }
    SetMusicVolume(volume);
    // Unlike the repeat count for clips, this counts whole passes, so playing once is 1 and not 0.
    if (Mix_PlayMusic(_music.get(), loop ? -1 : 1) != 0) {
        Log::Write(LogLevel::Warning, "Audio: music " + path + " did not play: " + Mix_GetError());
        return false;
    }
    if (_paused) {
        Mix_PauseMusic();
    }
    return true;
}

void SdlAudio::StopMusic()
{
    // Halted before the reset frees the track being played.
    Mix_HaltMusic();
    _music.reset();
}

void SdlAudio::Pause()
{
    // Remembered so that Play and PlayMusic can hold what starts during the pause.
    _paused = true;
    Mix_Pause(-1);
    Mix_PauseMusic();
}

void SdlAudio::Resume()
{
    _paused = false;
    Mix_Resume(-1);
    Mix_ResumeMusic();
}

// A clip that fails is not remembered: it may be downloaded later.
Mix_Chunk* SdlAudio::Clip(const std::string& path)
{
    if (auto found = _clips.find(path); found != _clips.end()) {
        return found->second.get();
    }
    ChunkPtr chunk(Mix_LoadWAV(path.c_str()));
    if (!chunk) {
        Log::Write(LogLevel::Warning, "Audio: clip " + path + " failed to load: " + Mix_GetError());
        return nullptr;
    }
    return _clips.emplace(path, std::move(chunk)).first->second.get();
}

int SdlAudio::FreeChannel()
{
    for (int channel = 0; channel < ChannelCount; ++channel) {
        // A paused channel still counts as busy, so a held clip is not replaced.
        if (Mix_Playing(channel) == 0) {
            return channel;
        }
    }
    return -1;
}

} // namespace

std::unique_ptr<Audio> CreateAudio(AudioKind kind)
{
    // A failed open falls through to the silent backend, so the caller gets a usable object for
    // either kind.
    if (kind == AudioKind::Auto) {
        if (auto mixer = SdlAudio::Open()) {
            return mixer;
        }
        Log::Write(LogLevel::Info, std::string("Audio: no audio device, sound is silent: ") + SDL_GetError());
    }
    return std::make_unique<NullAudio>();
}

} // namespace engine
