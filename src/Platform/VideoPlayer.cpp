/*
 * Simulates playback over a table of clip names and lengths shared by all players. SetUrl or
 * SetClip chooses the clip, Play starts the clock and Update advances it to the end, where
 * LoopPointReached fires. A clip must be chosen before Play; Prepare is not required.
 */
#include "Platform/VideoPlayer.h"

#include "GameLogger.h"
#include "UI/Utils/Util.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

#include <filesystem>
#include <map>
#include <utility>

namespace {

std::map<std::string, float>& RegisteredVideoClips()
{
    static std::map<std::string, float> clips;
    return clips;
}

} // namespace

void VideoPlayer::RegisterClip(const std::string& name, float length) { RegisteredVideoClips()[name] = length; }

std::optional<VideoClip> VideoPlayer::FindClip(const std::string& name)
{
    const auto found = RegisteredVideoClips().find(name);
    if (found == RegisteredVideoClips().end()) {
        return std::nullopt;
    }
    return VideoClip{found->first, found->second};
}

void VideoPlayer::ClearClips() { RegisteredVideoClips().clear(); }

VideoPlayer& VideoPlayer::OfWindow(engine::GameObject& window)
{
    engine::GameObject* holder = Util::FindInChildrenRecursively(&window, "videoPlayer");
    engine::GameObject& target = holder != nullptr ? *holder : window;
    if (auto* player = target.GetComponent<VideoPlayer>()) {
        return *player;
    }
    return target.AddComponent<VideoPlayer>();
}

void VideoPlayer::SetUrl(const std::string& url)
{
    _url = url;
    _time = 0;
    // Only the last path component counts: "films/intro.mp4" looks up "intro.mp4", extension
    // included. An unregistered name leaves no clip.
    _clip = FindClip(std::filesystem::path(url).filename().string());
}

void VideoPlayer::SetClip(VideoClip clip)
{
    _clip = std::move(clip);
    _time = 0;
}

void VideoPlayer::Play()
{
    if (!_clip) {
        GameLogger::warning("[VideoPlayer] Nothing to play");
        return;
    }
    _playing = true;
}

void VideoPlayer::Stop()
{
    // Unlike Pause, which keeps the time, this rewinds to the start.
    _playing = false;
    _time = 0;
}

void VideoPlayer::Update()
{
    if (!_playing || !_clip) {
        return;
    }
    _time += engine::Time::DeltaTime();
    if (_time < _clip->Length) {
        return;
    }
    // Clamped to the end: 1.75 plus a step of 0.5 in a clip of length 2 reports 2, not 2.25.
    _time = _clip->Length;
    // Cleared before the signal, so a subscriber that calls Play is not undone afterwards.
    _playing = false;
    LoopPointReached.OnNext({});
}
