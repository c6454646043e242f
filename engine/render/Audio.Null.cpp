/*
 * Stands in for a sound device by keeping state alone. Play and PlayMusic update the flags and
 * volumes the queries read, then Add appends the request to the record. The looping flag doubles
 * as the playing state, so a clip played once never occupies its channel.
 */
#include "engine/render/Audio.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

bool NullAudio::LoadClip(const std::string&)
{
    return true;
}

std::optional<double> NullAudio::ClipLength(const std::string&)
{
    return std::nullopt;
}

int NullAudio::Play(const std::string& path, int channel, float volume, bool loop)
{
    if (channel == AnyChannel) {
        // Picks the lowest channel that is not looping: with 0 and 1 looping it is 2. With all
        // sixteen looping it becomes -1, which the range check below turns into a warning and no
        // record.
        const auto free = std::find(_looping.begin(), _looping.end(), false);
        channel = free == _looping.end() ? -1 : static_cast<int>(free - _looping.begin());
    }
    if (!IsChannel(channel)) {
        Log::Write(LogLevel::Warning, "Audio: no channel " + std::to_string(channel) + " for " + path);
        return -1;
    }
    _looping[channel] = loop;
    _volumes[channel] = ClampVolume(volume);
    Add({path, channel, ClampVolume(volume), loop, false, 0});
    return channel;
}

void NullAudio::Stop(int channel)
{
    if (IsChannel(channel)) {
        _looping[channel] = false;
    }
}

void NullAudio::StopAll()
{
    std::fill(_looping.begin(), _looping.end(), false);
}

void NullAudio::SetVolume(int channel, float volume)
{
    if (IsChannel(channel)) {
        _volumes[channel] = ClampVolume(volume);
    }
}

float NullAudio::Volume(int channel) const
{
    return IsChannel(channel) ? _volumes[channel] : 0.0F;
}

bool NullAudio::IsPlaying(int channel) const
{
    return IsChannel(channel) && _looping[channel];
}

bool NullAudio::PlayMusic(const std::string& path, float volume, bool loop)
{
    _musicVolume = ClampVolume(volume);
    _musicPlaying = loop;
    Add({path, -1, _musicVolume, loop, true, 0});
    return true;
}

void NullAudio::StopMusic()
{
    _musicPlaying = false;
}

void NullAudio::SetMusicVolume(float volume)
{
    _musicVolume = ClampVolume(volume);
}

void NullAudio::Add(Played played)
{
    // Stamped here, so the zero the callers pass is never kept.
    played.Time = Time::UnscaledNow();
    _record.push_back(std::move(played));
}

} // namespace engine
