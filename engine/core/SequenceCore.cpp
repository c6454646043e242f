/*
 * Places tweens and callbacks on a timeline and renders the parts that a span of time touches.
 * Placing works out a part's start and end and stretches the duration, and is accepted only before
 * the sequence starts. Rendering walks the parts in placement order, or in reverse on the odd
 * loops of a yoyo, and stops early once something a part ran has killed the sequence.
 */
#include "engine/core/SequenceCore.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace engine {

void SequenceCore::Append(const std::shared_ptr<ValueTweenCore>& tween)
{
    Place(_duration, tween);
}

void SequenceCore::Join(const std::shared_ptr<ValueTweenCore>& tween)
{
    Place(_lastStart, tween);
}

void SequenceCore::Insert(double at, const std::shared_ptr<ValueTweenCore>& tween)
{
    Place(at, tween);
}

void SequenceCore::AppendInterval(double seconds)
{
    // Written as a negation so that NaN is refused too.
    if (!(seconds >= 0.0)) {
        throw std::invalid_argument("a sequence interval must not be negative");
    }
    if (CanChange("AppendInterval")) {
        // From a duration of 1, an interval of 0.5 makes a following Join land at 1 and an Append
        // at 1.5.
        _lastStart = _duration;
        _duration += seconds;
    }
}

void SequenceCore::AppendCallback(Callback callback)
{
    InsertCallback(_duration, std::move(callback));
}

void SequenceCore::InsertCallback(double at, Callback callback)
{
    if (!(at >= 0.0)) {
        throw std::invalid_argument("a sequence time must not be negative");
    }
    if (CanChange("InsertCallback")) {
        _parts.push_back({at, at, nullptr, std::move(callback)});
        Extend(at);
    }
}

bool SequenceCore::CanChange(const char* operation) const
{
    if (IsActive() && !HasStarted()) {
        return true;
    }
    Log::Write(LogLevel::Warning, std::string("Sequence.") + operation + " ignored: the sequence has started or is killed");
    return false;
}

void SequenceCore::Place(double at, const std::shared_ptr<ValueTweenCore>& tween)
{
    if (!(at >= 0.0)) {
        throw std::invalid_argument("a sequence time must not be negative");
    }
    if (!CanChange("Insert")) {
        return;
    }
    if (!tween || !tween->IsActive() || tween->IsNested()) {
        Log::Write(LogLevel::Warning, "Sequence ignored a tween that is killed or already in a sequence");
        return;
    }
    // Placed at 1 with a delay of 0.5 and a full duration of 2, a tween spans 1.5 to 3.5, and a
    // following Join is placed at 1.5.
    double start = at + tween->Delay();
    double end = start + tween->FullDuration();
    tween->MarkNested();
    _parts.push_back({start, end, tween, nullptr});
    _lastStart = start;
    Extend(end);
}

void SequenceCore::RenderLoop(int loop, double from, double to, bool fresh, bool withCallbacks)
{
    Span span{from, to, fresh, withCallbacks, GetLoopType() == LoopType::Yoyo && loop % 2 == 1};
    if (span.Backward) {
        for (auto part = _parts.rbegin(); part != _parts.rend(); ++part) {
            if (!RenderPart(*part, span)) {
                return;
            }
        }
        return;
    }
    for (const auto& part : _parts) {
        if (!RenderPart(part, span)) {
            return;
        }
    }
}

// `span` runs in the direction of the loop; a backward loop sees the parts mirrored.
bool SequenceCore::RenderPart(const Part& part, const Span& span)
{
    // On a timeline of 4, a part at 0 to 1 is met at 3 to 4 on the way back.
    double start = span.Backward ? _duration - part.End : part.Start;
    double end = span.Backward ? _duration - part.Start : part.End;
    bool reached = Time::Reached(span.To, start);
    // A part whose end was reached by the start of this span has had its turn. A fresh span skips
    // that test, so a callback at 0 is not taken as already passed.
    bool passedBefore = !span.Fresh && Time::Reached(span.From, end);
    if (!reached || passedBefore) {
        return true;
    }
    if (part.Action) {
        if (span.WithCallbacks) {
            Invoke(part.Action);
        }
        return IsActive();
    }
    ValueTweenCore& tween = *part.Tween;
    if (!tween.IsActive()) {
        return true;
    }
    // Checked before rendering, so that the tween is not rendered for an owner that is gone.
    if (tween.IsOwnerGone()) {
        tween.Drop();
        return true;
    }
    RenderTween(tween, part, span);
    if (span.WithCallbacks) {
        tween.NotifyUpdate();
        if (!span.Backward && Time::Reached(span.To, end)) {
            tween.NotifyComplete();
        }
    }
    return IsActive();
}

void SequenceCore::RenderTween(ValueTweenCore& tween, const Part& part, const Span& span) const
{
    double time = span.Backward ? _duration - span.To : span.To;
    // With a duration of 4, a part at 1 to 2 and a backward span ending at 2.5, the time is 1.5
    // and the tween is rendered at 0.5. The clamp holds it at its edge when the span runs past it.
    tween.RenderAt(std::clamp(time - part.Start, 0.0, part.End - part.Start));
}

// A restarted loop first puts every tween already shown back to its start.
void SequenceCore::BeginLoop(int /*loop*/)
{
    if (GetLoopType() != LoopType::Restart) {
        return;
    }
    // Last placed goes first: where several tweens drive one value, the earliest placed writes
    // last and its start value stands.
    for (auto part = _parts.rbegin(); part != _parts.rend(); ++part) {
        ValueTweenCore* tween = part->Tween.get();
        if (!tween || !tween->IsActive() || !tween->HasStartValue()) {
            continue;
        }
        if (tween->IsOwnerGone()) {
            tween->Drop();
        } else {
            tween->RenderAt(0.0);
        }
    }
}

void SequenceCore::KillParts(bool withCallbacks)
{
    for (const auto& part : _parts) {
        if (!part.Tween) {
            continue;
        }
        if (withCallbacks) {
            part.Tween->Kill(false);
        } else {
            part.Tween->Drop();
        }
    }
}

} // namespace engine
