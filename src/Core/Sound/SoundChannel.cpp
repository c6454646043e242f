/*
 * Maps one game channel to numbered channels of the sound output: `_channel` for the main clip,
 * `_oneShots` for clips played over it. The output is looked up on each call, since it may be
 * null. Numbers are reused by the output, so SetVolume, Stop and PlayOneShot call PruneEnded
 * before relying on the stored ones.
 */
#include "Core/Sound/SoundChannel.h"

#include "Game.h"

#include "engine/render/Audio.h"

#include <algorithm>

namespace {

engine::Audio* Output()
{
    return Game::AudioOutput;
}

} // namespace

SoundChannel::SoundChannel(float volume, bool loop) : _volume(engine::Audio::ClampVolume(volume)), _loop(loop) {}

SoundChannel::~SoundChannel()
{
    StopTweens();
    Stop();
}

void SoundChannel::SetVolume(float volume)
{
    _volume = engine::Audio::ClampVolume(volume);
    engine::Audio* output = Output();
    if (output == nullptr) {
        return;
    }
    // A stored number whose clip has ended may by now belong to another sound, whose volume would
    // change without this.
    PruneEnded();
    if (_channel >= 0) {
        output->SetVolume(_channel, _volume);
    }
    for (int channel : _oneShots) {
        output->SetVolume(channel, _volume);
    }
}

void SoundChannel::Play()
{
    if (!_clip) {
        return;
    }
    engine::Audio* output = Output();
    if (output != nullptr && _channel >= 0) {
        output->Stop(_channel);
    }
    // Without an output the number is -1 but `_playing` still becomes true, so IsPlaying answers
    // true until Stop is called.
    _channel = output != nullptr ? output->Play(_clip->Path, engine::Audio::AnyChannel, _volume, _loop) : -1;
    _playing = true;
}

void SoundChannel::Stop()
{
    _playing = false;
    engine::Audio* output = Output();
    if (output == nullptr) {
        _channel = -1;
        _oneShots.clear();
        return;
    }
    PruneEnded();
    if (_channel >= 0) {
        output->Stop(_channel);
    }
    for (int channel : _oneShots) {
        output->Stop(channel);
    }
    _channel = -1;
    _oneShots.clear();
}

bool SoundChannel::IsPlaying() const
{
    engine::Audio* output = Output();
    return _playing && (output == nullptr || (_channel >= 0 && output->IsPlaying(_channel)));
}

void SoundChannel::PlayOneShot(const engine::AudioClip& clip)
{
    engine::Audio* output = Output();
    if (output == nullptr) {
        return;
    }
    PruneEnded();
    // A negative number means that the output did not start the clip, so there is nothing to
    // track.
    if (int channel = output->Play(clip.Path, engine::Audio::AnyChannel, _volume, false); channel >= 0) {
        _oneShots.push_back(channel);
    }
}

void SoundChannel::AddTween(const engine::Tween& tween)
{
    // Finished tweens are dropped on each add, which keeps the list from growing over a channel's
    // life.
    std::erase_if(_tweens, [](const engine::Tween& running) { return !running.IsActive(); });
    _tweens.push_back(tween);
}

void SoundChannel::StopTweens()
{
    // The list is moved out first, so a Kill that led back to AddTween or StopTweens would not
    // disturb the loop.
    auto tweens = std::move(_tweens);
    _tweens.clear();
    for (auto& tween : tweens) {
        tween.Kill();
    }
}

// Output channels are reused once their clip has ended; a channel keeps only those still sounding.
void SoundChannel::PruneEnded()
{
    // The output is used unchecked here: callers must have returned already when it is null.
    engine::Audio* output = Output();
    std::erase_if(_oneShots, [output](int channel) { return !output->IsPlaying(channel); });
    if (_channel >= 0 && !output->IsPlaying(_channel)) {
        _channel = -1;
    }
}
