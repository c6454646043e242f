/*
 * Passes each building call to the timeline core if it can still be locked, and otherwise does
 * nothing; the handle comes back either way, so a chain can go on. Create gives a new core to the
 * current tween runner and builds the handle from a weak reference to it.
 */
#include "engine/core/Sequence.h"

#include "engine/core/TweenRunner.h"

namespace engine {

Sequence Sequence::Create()
{
    auto core = std::make_shared<SequenceCore>();
    TweenRunner::Current().Add(core);
    return Sequence(core);
}

Sequence& Sequence::Append(const Tween& tween)
{
    return Change([part = tween.Lock()](SequenceCore& core) { core.Append(part); });
}

Sequence& Sequence::Join(const Tween& tween)
{
    return Change([part = tween.Lock()](SequenceCore& core) { core.Join(part); });
}

Sequence& Sequence::Insert(float at, const Tween& tween)
{
    return Change([at, part = tween.Lock()](SequenceCore& core) { core.Insert(at, part); });
}

Sequence& Sequence::AppendInterval(float seconds)
{
    return Change([seconds](SequenceCore& core) { core.AppendInterval(seconds); });
}

Sequence& Sequence::AppendCallback(std::function<void()> callback)
{
    // Capturing by reference is enough, as Change runs the lambda before it returns.
    return Change([&callback](SequenceCore& core) { core.AppendCallback(std::move(callback)); });
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> callback)
{
    return Change([at, &callback](SequenceCore& core) { core.InsertCallback(at, std::move(callback)); });
}

template <typename F>
Sequence& Sequence::Change(F change)
{
    if (auto core = Lock()) {
        change(*core);
    }
    return *this;
}

} // namespace engine
