/*
 * Plays skeleton animations on numbered tracks, each with a current entry and a chain of entries
 * queued behind it through _next. Calls that change a track, and Update, which moves time on,
 * first alter the tracks and only push what happened onto _pending; Drain then hands it to the
 * handlers in that order. Handlers therefore run when the tracks are already consistent, and may
 * call back into the state.
 */
#include "engine/scene/AnimationState.h"

#include "engine/core/Log.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const SkeletonData> data) : _data(std::move(data)) {}

// Both callers index _tracks[track] unchecked after a non-null result, relying on the resize here.
// It comes after the lookup, so an unknown name does not grow the tracks.
std::shared_ptr<TrackEntry> AnimationState::NewEntry(int track, std::string_view animation, bool loop)
{
    if (track < 0) {
        Log::Write(LogLevel::Error, "Animation '" + std::string(animation) + "' asked for the negative track " + std::to_string(track));
        return nullptr;
    }
    const SkeletonData::Animation* found = _data->FindAnimation(animation);
    if (found == nullptr) {
        Log::Write(LogLevel::Error, "Animation '" + std::string(animation) + "' is not in the skeleton data");
        return nullptr;
    }
    if (static_cast<std::size_t>(track) >= _tracks.size()) {
        _tracks.resize(static_cast<std::size_t>(track) + 1);
    }
    return std::make_shared<TrackEntry>(track, *found, loop, _data);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view animation, bool loop)
{
    auto entry = NewEntry(track, animation, loop);
    if (entry != nullptr) {
        SetCurrent(static_cast<std::size_t>(track), entry);
        // Start is dispatched before the entry is returned, so handlers the caller then adds to it
        // miss that event, unless this call came from a handler and the outer Drain delivers it
        // later.
        Drain();
    }
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view animation, bool loop, float delay)
{
    auto entry = NewEntry(track, animation, loop);
    if (entry == nullptr) {
        return nullptr;
    }
    std::shared_ptr<TrackEntry> last = _tracks[static_cast<std::size_t>(track)];
    if (last == nullptr) {
        entry->_delay = std::max(delay, 0.0f);
        SetCurrent(static_cast<std::size_t>(track), entry);
        Drain();
        return entry;
    }
    while (last->_next != nullptr) {
        last = last->_next;
    }
    // A queued entry's delay is a point in its predecessor's track time. Zero or less counts from
    // the predecessor's end: for a loop of 2 seconds at track time 4.5, a delay of -0.5 becomes 2
    // * (1 + 2) - 0.5 = 5.5, just before the running loop ends.
    if (delay <= 0) {
        float duration = last->AnimationEnd();
        if (duration == 0) {
            delay = last->_trackTime;
        } else if (last->_loop) {
            delay += duration * (1 + std::floor(std::max(last->_trackTime, 0.0f) / duration));
        } else {
            delay += std::max(duration, last->_trackTime);
        }
    }
    entry->_delay = delay;
    last->_next = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const
{
    if (track < 0 || static_cast<std::size_t>(track) >= _tracks.size()) {
        return nullptr;
    }
    return _tracks[static_cast<std::size_t>(track)];
}

void AnimationState::ClearTrack(int track)
{
    if (GetCurrent(track) != nullptr) {
        EndEntry(static_cast<std::size_t>(track));
        Drain();
    }
}

void AnimationState::ClearTracks()
{
    for (std::size_t track = 0; track < _tracks.size(); ++track) {
        if (_tracks[track] != nullptr) {
            EndEntry(track);
        }
    }
    Drain();
}

void AnimationState::Update(float seconds)
{
    for (std::size_t track = 0; track < _tracks.size(); ++track) {
        if (std::shared_ptr<TrackEntry> entry = _tracks[track]) {
            AdvanceEntry(track, entry, seconds * _timeScale);
        }
    }
    Drain();
}

// The track must hold an entry, which callers check. Cutting _next drops everything queued behind
// it too.
void AnimationState::EndEntry(std::size_t track)
{
    std::shared_ptr<TrackEntry> entry = std::move(_tracks[track]);
    _tracks[track] = nullptr;
    entry->_next = nullptr;
    Queue(Raised::End, entry);
}

void AnimationState::SetCurrent(std::size_t track, const std::shared_ptr<TrackEntry>& entry)
{
    std::shared_ptr<TrackEntry> previous = _tracks[track];
    _tracks[track] = entry;
    if (previous != nullptr) {
        previous->_next = nullptr;
        Queue(Raised::Interrupt, previous);
        Queue(Raised::End, previous);
    }
    Queue(Raised::Start, entry);
}

void AnimationState::AdvanceEntry(std::size_t track, const std::shared_ptr<TrackEntry>& entry, float seconds)
{
    float delta = seconds * entry->_timeScale;
    // Time beyond the delay is played, not lost: with 0.2 left and a delta of 0.5, the entry
    // starts 0.3 in.
    if (entry->_delay > 0) {
        entry->_delay -= delta;
        if (entry->_delay > 0) {
            return;
        }
        delta = -entry->_delay;
        entry->_delay = 0;
    }
    float from = entry->_lastTime;
    entry->_trackTime += delta;
    float to = entry->_trackTime;
    entry->_lastTime = to;
    QueuePassed(entry, from, to);
    // Checked before the takeover, so an entry that reaches its track end drops its queue even if
    // the next one is due in the same step.
    if (to >= entry->_trackEnd) {
        EndEntry(track);
        return;
    }
    TakeOverIfDue(track, entry);
}

void AnimationState::QueuePassed(const std::shared_ptr<TrackEntry>& entry, float from, float to)
{
    float duration = entry->AnimationEnd();
    // A zero duration counts as not looping, which keeps cycleOf from dividing by zero.
    bool looping = entry->_loop && duration > 0;
    auto cycleOf = [duration](float time) { return time < 0 ? 0.0f : std::floor(time / duration); };
    float lastCycle = looping ? cycleOf(to) : 0;
    // Passing many loops in one update reports the events of the last two only.
    float firstCycle = looping ? std::max(cycleOf(from), lastCycle - 1) : 0;
    for (float cycle = firstCycle; cycle <= lastCycle; ++cycle) {
        for (const auto& event : entry->_animation->Events) {
            float at = event.Time + cycle * duration;
            // Excluding from and including to reports an event on the boundary of two updates
            // once.
            if (from < at && at <= to) {
                Queue(Raised::AnimationEvent, entry, &event);
            }
        }
    }
    // A step over several loops still queues one Complete; without looping it comes only in the
    // step that reaches the duration.
    bool complete = looping ? lastCycle > cycleOf(from) : from < duration && to >= duration;
    if (complete) {
        Queue(Raised::Complete, entry);
    }
}

void AnimationState::TakeOverIfDue(std::size_t track, const std::shared_ptr<TrackEntry>& entry)
{
    std::shared_ptr<TrackEntry> next = entry->_next;
    if (next == nullptr || entry->_trackTime < next->_delay) {
        return;
    }
    float rate = entry->_timeScale;
    // Converted back to time before the entry's own scale, as AdvanceEntry applies the next
    // entry's: at rate 2, track time 5 and a delay of 4 leave 0.5 seconds.
    float leftover = rate > 0 ? (entry->_trackTime - next->_delay) / rate : 0;
    next->_delay = 0;
    SetCurrent(track, next);
    AdvanceEntry(track, next, leftover);
}

void AnimationState::Queue(Raised kind, const std::shared_ptr<TrackEntry>& entry, const SkeletonData::Event* keyedEvent)
{
    _pending.push_back({kind, entry, keyedEvent});
}

void AnimationState::Drain()
{
    // Called from within a handler, this returns at once; the outer loop delivers the new events
    // after those already waiting.
    if (_draining) {
        return;
    }
    // A handler may drop the last owner of this state; stay alive until done.
    std::shared_ptr<AnimationState> keepAlive = weak_from_this().lock();
    _draining = true;
    // Clears the flag even if a handler throws. Declared after keepAlive, it is destroyed first,
    // while the state it writes to still exists.
    struct Reopen {
        bool& Draining;
        ~Reopen() { Draining = false; }
    } reopen{_draining};
    while (!_pending.empty()) {
        Pending pending = std::move(_pending.front());
        _pending.pop_front();
        Dispatch(pending);
    }
}

// The entry's own handlers run before the state's.
void AnimationState::Dispatch(const Pending& pending)
{
    TrackEntry& entry = *pending.Entry;
    switch (pending.Kind) {
    case Raised::Start:
        entry.Start(entry);
        Start(entry);
        break;
    case Raised::Interrupt:
        entry.Interrupt(entry);
        Interrupt(entry);
        break;
    case Raised::End:
        entry.End(entry);
        End(entry);
        break;
    case Raised::Complete:
        entry.Complete(entry);
        Complete(entry);
        break;
    case Raised::AnimationEvent:
        entry.AnimationEvent(entry, *pending.KeyedEvent);
        AnimationEvent(entry, *pending.KeyedEvent);
        break;
    }
}

} // namespace engine
