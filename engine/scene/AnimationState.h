#pragma once
// The animations of a skeleton on numbered tracks, advanced by time: the
// current entry of each track, the entries queued after it, and the events of
// all entries (raised on the entry first, then here). Events are raised once
// the operation that caused them is done, in the order they happened; those
// caused by a handler follow the ones already waiting.

#include "engine/core/Event.h"
#include "engine/scene/SkeletonData.h"
#include "engine/scene/TrackEntry.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class AnimationState : public std::enable_shared_from_this<AnimationState> {
public:
    explicit AnimationState(std::shared_ptr<const SkeletonData> data);

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale; }
    // Kept for callers that set it; the stand-in switches animations without blending.
    float DefaultMix() const { return _defaultMix; }
    void SetDefaultMix(float seconds) { _defaultMix = seconds; }

    // Replaces the track's current entry and its queue. Null (logged) for an
    // unknown animation or a negative track.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view animation, bool loop);
    // Queues after the track's last entry: with a delay above 0 that many
    // seconds after the previous entry started, else at the previous entry's
    // end (its next loop's end when looping) plus the delay. On an empty track
    // it plays at once, after a positive delay.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view animation, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();

    void Update(float seconds);

    engine::Event<TrackEntry&> Start;
    engine::Event<TrackEntry&> Interrupt;
    engine::Event<TrackEntry&> End;
    engine::Event<TrackEntry&> Complete;
    engine::Event<TrackEntry&, const SkeletonData::Event&> AnimationEvent;

private:
    enum class Raised { Start, Interrupt, End, Complete, AnimationEvent };
    struct Pending {
        Raised Kind;
        std::shared_ptr<TrackEntry> Entry;
        const SkeletonData::Event* KeyedEvent = nullptr;
    };

    void Queue(Raised kind, const std::shared_ptr<TrackEntry>& entry, const SkeletonData::Event* keyedEvent = nullptr);
    void Drain();
    void Dispatch(const Pending& pending);
    std::shared_ptr<TrackEntry> NewEntry(int track, std::string_view animation, bool loop);
    void SetCurrent(std::size_t track, const std::shared_ptr<TrackEntry>& entry);
    void AdvanceEntry(std::size_t track, const std::shared_ptr<TrackEntry>& entry, float seconds);
    void QueuePassed(const std::shared_ptr<TrackEntry>& entry, float from, float to);
    void EndEntry(std::size_t track);
    void TakeOverIfDue(std::size_t track, const std::shared_ptr<TrackEntry>& entry);

    std::shared_ptr<const SkeletonData> _data;
    std::vector<std::shared_ptr<TrackEntry>> _tracks;
    float _timeScale = 1;
    float _defaultMix = 0;
    std::deque<Pending> _pending;
    bool _draining = false;
};

} // namespace engine
