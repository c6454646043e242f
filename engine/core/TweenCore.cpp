/*
 * Tracks playback as a loop number and a position inside that loop. Advance uses up the delay,
 * then Progress cuts the frame's delta at loop boundaries and has the derived class render each
 * part. Rendering and callbacks run caller code that may kill this very tween, so _active is read
 * again after them. Running out, Kill and Drop all end in Deactivate.
 */
#include "engine/core/TweenCore.h"

#include "engine/core/Time.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace engine {

void TweenCore::SetDelay(float seconds)
{
    if (!(seconds >= 0.0f)) {
        throw std::invalid_argument("a tween delay must not be negative");
    }
    _delay = seconds;
    _delayLeft = seconds;
}

void TweenCore::SetLoops(int count, LoopType type)
{
    _loops = count < 0 ? -1 : std::max(count, 1);
    _loopType = type;
}

void TweenCore::SetLink(std::weak_ptr<const void> owner)
{
    _link = std::move(owner);
    // A weak pointer that was never set also reads as expired; this flag tells "no owner" from
    // "owner gone".
    _linked = true;
}

void TweenCore::Advance(double delta)
{
    if (!_active || !_playing) {
        return;
    }
    if (_delayLeft > 0.0) {
        _delayLeft -= delta;
        if (_delayLeft > Time::Tolerance) {
            return;
        }
        // What the delay did not use moves the tween in the same frame: 0.1 s left and a delta of
        // 0.25 give 0.15 s of motion. The clamp covers a remainder still slightly above zero but
        // within the tolerance.
        delta = std::max(0.0, -_delayLeft);
        _delayLeft = 0.0;
    }
    bool ended = Progress(delta, true);
    if (!_active) {
        return;
    }
    NotifyUpdate();
    if (ended && _active) {
        Complete();
    }
}

void TweenCore::Kill(bool complete)
{
    if (!_active) {
        return;
    }
    if (IsOwnerGone()) {
        Drop();
        return;
    }
    if (complete) {
        JumpToEnd();
        if (!_active) {
            return;
        }
        Invoke(_onComplete);
        if (!_active) {
            return;
        }
    }
    Deactivate(true);
}

void TweenCore::Drop()
{
    if (_active) {
        Deactivate(false);
    }
}

int TweenCore::EffectiveLoops() const
{
    // A loop of zero length uses up no delta, so repeating it endlessly would never leave the loop
    // in Progress.
    return Duration() > 0.0 ? _loops : 1;
}

void TweenCore::Invoke(const Callback& callback) const
{
    if (!callback || IsOwnerGone()) {
        return;
    }
    // A copy: the callback may replace itself while it runs.
    Callback running = callback;
    running();
}

bool TweenCore::Progress(double delta, bool withCallbacks)
{
    double duration = Duration();
    int loops = EffectiveLoops();
    // One pass per loop touched. With duration 1, two loops, position 0.9 and delta 0.3, the first
    // pass shows 0.9 to 1 and carries 0.2 over; the second shows 0 to 0.2 of loop 1.
    while (true) {
        bool fresh = !_loopShown;
        double to = _local + delta;
        bool loopEnds = Time::Reached(to, duration);
        delta = loopEnds ? std::max(0.0, to - duration) : 0.0;
        if (loopEnds) {
            to = duration;
        }
        _loopShown = true;
        RenderLoop(_loop, _local, to, fresh, withCallbacks);
        _local = to;
        if (!_active || !loopEnds) {
            return false;
        }
        if (loops >= 0 && _loop + 1 >= loops) {
            return true;
        }
        ++_loop;
        _local = 0.0;
        _loopShown = false;
        BeginLoop(_loop);
        // Ending exactly on a boundary leaves the next loop unshown, so its first render is still
        // marked fresh.
        if (delta <= 0.0) {
            return false;
        }
    }
}

// Endless loops end with the loop under way.
void TweenCore::JumpToEnd()
{
    _delayLeft = 0.0;
    if (EffectiveLoops() >= 0) {
        // Infinity less a duration stays infinite, so every remaining loop is rendered to its end
        // until the count runs out.
        Progress(std::numeric_limits<double>::infinity(), false);
        return;
    }
    bool fresh = !_loopShown;
    _loopShown = true;
    RenderLoop(_loop, _local, Duration(), fresh, false);
    _local = Duration();
}

void TweenCore::Complete()
{
    Invoke(_onComplete);
    if (_active) {
        Deactivate(true);
    }
}

void TweenCore::Deactivate(bool withCallbacks)
{
    // Cleared first, so a Kill or Drop made from the parts or from OnKill returns at once and
    // OnKill cannot run twice.
    _active = false;
    KillParts(withCallbacks);
    Callback onKill = std::move(_onKill);
    _onKill = nullptr;
    _onComplete = nullptr;
    _onUpdate = nullptr;
    if (withCallbacks) {
        Invoke(onKill);
    }
}

} // namespace engine
