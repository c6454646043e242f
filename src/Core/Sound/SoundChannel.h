#pragma once
// An audio channel of the game over the host's sound output (Game::AudioOutput):
// one clip it plays at its volume, looping or not, and clips played over it
// fire-and-forget. Volume and tweens belong to the channel, so a fade can be
// stopped by stopping the channel's tweens. Without an output nothing sounds,
// but the channel keeps its state.

#include "engine/core/Tween.h"
#include "engine/scene/AudioClip.h"

#include <memory>
#include <vector>

class SoundChannel {
public:
    SoundChannel(float volume, bool loop);
    ~SoundChannel();
    SoundChannel(const SoundChannel&) = delete;
    SoundChannel& operator=(const SoundChannel&) = delete;

    float Volume() const { return _volume; }
    // Kept within 0 to 1; applies at once to what sounds.
    void SetVolume(float volume);
    bool Loop() const { return _loop; }

    const std::shared_ptr<const engine::AudioClip>& Clip() const { return _clip; }
    void SetClip(std::shared_ptr<const engine::AudioClip> clip) { _clip = std::move(clip); }
    // (Re)starts the channel's clip; nothing without a clip.
    void Play();
    // Stops the clip and every clip played over the channel.
    void Stop();
    bool IsPlaying() const;
    // Plays the clip at the channel's volume alongside anything else.
    void PlayOneShot(const engine::AudioClip& clip);

    // A tween on this channel; StopTweens kills every one still running.
    void AddTween(const engine::Tween& tween);
    void StopTweens();

private:
    void PruneEnded();

    float _volume;
    bool _loop;
    std::shared_ptr<const engine::AudioClip> _clip;
    bool _playing = false;
    // Output channels of the clip (first, when it plays) and of the one-shots.
    int _channel = -1;
    std::vector<int> _oneShots;
    std::vector<engine::Tween> _tweens;
};
