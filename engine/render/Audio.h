#pragma once
// Sound: short clips played on numbered channels and one music track. Backends:
// SDL2_mixer (Audio.Sdl.cpp) and a silent one that records what was played
// (Audio.Null.cpp), used when there is no audio device and in tests.
//
// A channel "is playing" from Play until its clip ends or it is stopped; pausing
// does not end it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

enum class AudioKind {
    // SDL2_mixer when an audio device opens, the silent backend otherwise.
    Auto,
    Null,
};

class Audio {
public:
    static constexpr int ChannelCount = 16;
    // Passed as a channel: the first channel with nothing playing.
    static constexpr int AnyChannel = -1;

    virtual ~Audio() = default;

    static constexpr bool IsChannel(int channel) { return channel >= 0 && channel < ChannelCount; }
    // Volumes outside 0..1 are pulled in; anything that is not a number is silence.
    static constexpr float ClampVolume(float volume)
    {
        return volume >= 1 ? 1.0F : volume > 0 ? volume : 0.0F;
    }

    // Clips (WAV or OGG) are kept once loaded; Play loads a clip it has not seen.
    virtual bool LoadClip(const std::string& path) = 0;
    // Length in seconds, when the backend knows it.
    virtual std::optional<double> ClipLength(const std::string& path) = 0;
    // Volume runs from 0 to 1. Returns the channel used, or -1 when nothing plays
    // (unknown clip, channel out of range, no free channel).
    virtual int Play(const std::string& path, int channel, float volume, bool loop) = 0;
    virtual void Stop(int channel) = 0;
    virtual void StopAll() = 0;
    // Changes the volume of the channel for what plays on it now; a channel out
    // of range is ignored.
    virtual void SetVolume(int channel, float volume) = 0;
    virtual bool IsPlaying(int channel) const = 0;

    // One track at a time; playing another replaces it.
    virtual bool PlayMusic(const std::string& path, float volume, bool loop) = 0;
    virtual void StopMusic() = 0;
    virtual void SetMusicVolume(float volume) = 0;
    virtual float MusicVolume() const = 0;
    virtual bool IsMusicPlaying() const = 0;

    // Holds and continues every channel and the music together.
    virtual void Pause() = 0;
    virtual void Resume() = 0;
    virtual bool IsPaused() const = 0;
};

// The silent backend: plays nothing, remembers every play in order. As nothing is
// heard, a clip or track that does not loop ends as soon as it starts.
class NullAudio final : public Audio {
public:
    struct Played {
        std::string Clip;
        // Music is recorded with channel -1.
        int Channel = -1;
        float Volume = 1;
        bool Loop = false;
        bool Music = false;
        // Time::UnscaledNow() when the play was asked for.
        double Time = 0;
    };

    // Every clip is accepted and none has a known length: nothing is decoded.
    bool LoadClip(const std::string& path) override;
    std::optional<double> ClipLength(const std::string& path) override;
    int Play(const std::string& path, int channel, float volume, bool loop) override;
    void Stop(int channel) override;
    void StopAll() override;
    void SetVolume(int channel, float volume) override;
    // The channel's volume as last played or set; 0 for a channel out of range.
    float Volume(int channel) const;
    bool IsPlaying(int channel) const override;

    bool PlayMusic(const std::string& path, float volume, bool loop) override;
    void StopMusic() override;
    void SetMusicVolume(float volume) override;
    float MusicVolume() const override { return _musicVolume; }
    bool IsMusicPlaying() const override { return _musicPlaying; }

    void Pause() override { _paused = true; }
    void Resume() override { _paused = false; }
    bool IsPaused() const override { return _paused; }

    const std::vector<Played>& Record() const { return _record; }
    void ClearRecord() { _record.clear(); }

private:
    void Add(Played played);

    std::vector<Played> _record;
    std::vector<bool> _looping = std::vector<bool>(ChannelCount, false);
    std::vector<float> _volumes = std::vector<float>(ChannelCount, 1.0F);
    float _musicVolume = 1;
    bool _musicPlaying = false;
    bool _paused = false;
};

std::unique_ptr<Audio> CreateAudio(AudioKind kind);

} // namespace engine
