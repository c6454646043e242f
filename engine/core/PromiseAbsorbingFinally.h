#pragma once
// The finally that absorbs a failure, beside Promise::Finally (which passes it
// on): `onComplete` runs after success and after failure alike, and the
// returned promise resolves in both cases; a failure before it is neither passed
// on nor logged. With a function returning a promise the chain continues with
// that promise after success or failure alike. Only a throw from `onComplete`
// itself rejects the result. Kept out of Promise.h, which nearly every source
// includes, so that the few chains that need it alone pay for it.

#include "engine/core/Promise.h"

#include <exception>
#include <memory>
#include <utility>

namespace engine {

template <typename T, typename F>
auto AbsorbingFinally(const Promise<T>& promise, F onComplete)
{
    auto shared = std::make_shared<F>(std::move(onComplete));
    return promise.Then([shared](const auto&... /*value*/) { return (*shared)(); },
        [shared](const std::exception_ptr& /*absorbed*/) { return (*shared)(); });
}

} // namespace engine
