#pragma once
// A handle to a sequence: tweens, pauses and callbacks on one timeline, stepped
// by the current application's tween runner like a tween. Build it before it
// first moves (the frame after it is made); a tween placed in it is driven by
// the sequence from then on, so set the tween's delay and loops first.
//
//   engine::Sequence::Create()
//       .Append(grow)
//       .AppendInterval(0.2f)
//       .AppendCallback([&] { sound.Play(); })
//       .Append(shrink)
//       .SetLoops(-1);

#include "engine/core/SequenceCore.h"
#include "engine/core/Tween.h"
#include "engine/core/TweenHandle.h"

#include <functional>
#include <memory>

namespace engine {

class Sequence : public TweenHandle<Sequence, SequenceCore> {
public:
    // An inert handle.
    Sequence() = default;

    // An empty sequence; needs a current application (std::logic_error otherwise).
    static Sequence Create();

    // After everything placed so far.
    Sequence& Append(const Tween& tween);
    // At the time of the last tween placed (or interval appended).
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(std::function<void()> callback);
    Sequence& InsertCallback(float at, std::function<void()> callback);

private:
    explicit Sequence(std::weak_ptr<SequenceCore> core) : TweenHandle(std::move(core)) {}
    template <typename F>
    Sequence& Change(F change);
};

} // namespace engine
