/*
 * Builds the delay from an unscaled sequence whose closing callback resolves the promise handed to
 * the caller.
 */
#include "UI/Utils/PromiseUtils.h"

#include "engine/core/Sequence.h"

engine::Promise<void> PromiseUtils::WaitPromise(float time)
{
    engine::Promise<void> promise;
    engine::Sequence::Create()
        .AppendInterval(time)
        .AppendCallback([promise]() mutable {
            // The holder may have settled the promise during the wait, for example through
            // CancelAll, and that outcome stands.
            if (promise.IsPending()) {
                promise.Resolve();
            }
        })
        .SetUnscaled();
    return promise;
}
