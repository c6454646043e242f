#pragma once
// One animation playing (or queued) on a track of an AnimationState: its
// times, loop flag and time scale, and the events it raises: Start when it
// becomes current, Interrupt and End when it is replaced or cleared, Complete
// each time it reaches the end of its animation, AnimationEvent for the keyed
// events it passes. Handlers may start other animations from these events.

#include "engine/core/Event.h"
#include "engine/scene/SkeletonData.h"

#include <limits>
#include <memory>
#include <string>

namespace engine {

class AnimationState;

class TrackEntry {
public:
    TrackEntry(int trackIndex, const SkeletonData::Animation& animation, bool loop, std::shared_ptr<const SkeletonData> data);
    TrackEntry(const TrackEntry&) = delete;
    TrackEntry& operator=(const TrackEntry&) = delete;

    const std::string& AnimationName() const { return _animation->Name; }
    // The animation's duration.
    float AnimationEnd() const { return _animation->Duration; }
    int TrackIndex() const { return _trackIndex; }

    bool Loop() const { return _loop; }
    void SetLoop(bool loop) { _loop = loop; }
    // Seconds played (scaled), growing past the end.
    float TrackTime() const { return _trackTime; }
    void SetTrackTime(float time) { _trackTime = time; }
    // The track time at which the entry is cleared; never by default.
    float TrackEnd() const { return _trackEnd; }
    void SetTrackEnd(float time) { _trackEnd = time; }
    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    // Current entry: seconds still to wait before it plays. Queued entry: the
    // previous entry's track time at which it takes over.
    float Delay() const { return _delay; }

    // The time within the animation: wrapped when looping, held at the end otherwise.
    float AnimationTime() const;
    bool IsComplete() const { return _trackTime >= AnimationEnd(); }
    // The entry queued to follow this one, or null.
    std::shared_ptr<TrackEntry> Next() const { return _next; }

    engine::Event<TrackEntry&> Start;
    engine::Event<TrackEntry&> Interrupt;
    engine::Event<TrackEntry&> End;
    engine::Event<TrackEntry&> Complete;
    engine::Event<TrackEntry&, const SkeletonData::Event&> AnimationEvent;

private:
    friend class AnimationState;

    std::shared_ptr<const SkeletonData> _data;
    const SkeletonData::Animation* _animation;
    int _trackIndex;
    bool _loop;
    float _trackTime = 0;
    // The track time of the last update; below zero before the first one, so
    // events at time 0 and empty animations are reported on that update.
    float _lastTime = -1;
    float _trackEnd = std::numeric_limits<float>::max();
    float _timeScale = 1;
    float _delay = 0;
    std::shared_ptr<TrackEntry> _next;
};

} // namespace engine
