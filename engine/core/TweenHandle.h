#pragma once
// What tween and sequence handles share. A handle is a light copyable reference
// to a tween the runner owns; once the tween is killed every call on the handle
// does nothing and the queries answer false.

#include "engine/core/TweenCore.h"

#include <functional>
#include <memory>

namespace engine {

template <typename Derived, typename Core>
class TweenHandle {
public:
    bool IsActive() const { return Lock() != nullptr; }
    bool IsPlaying() const
    {
        auto core = Lock();
        return core && core->IsPlaying();
    }
    // Seconds of one loop; 0 for a killed tween.
    float Duration() const
    {
        auto core = Lock();
        return core ? static_cast<float>(core->Duration()) : 0.0f;
    }

    Derived& Pause() { return Apply([](Core& core) { core.Pause(); }); }
    Derived& Play() { return Apply([](Core& core) { core.Play(); }); }
    // With `complete` the tween jumps to its end and runs OnComplete, then OnKill.
    void Kill(bool complete = false)
    {
        if (auto core = Lock()) {
            core->Kill(complete);
        }
    }

    Derived& SetDelay(float seconds) { return Apply([seconds](Core& core) { core.SetDelay(seconds); }); }
    Derived& SetLoops(int count, LoopType type = LoopType::Restart)
    {
        return Apply([count, type](Core& core) { core.SetLoops(count, type); });
    }
    // On unscaled time, which the time scale does not slow or stop.
    Derived& SetUnscaled(bool unscaled = true) { return Apply([unscaled](Core& core) { core.SetUnscaled(unscaled); }); }
    // Bound to the owner's life: once the owner is gone the tween is killed
    // without calling any of its callbacks.
    Derived& SetLink(std::weak_ptr<const void> owner)
    {
        return Apply([&owner](Core& core) { core.SetLink(std::move(owner)); });
    }

    Derived& OnComplete(std::function<void()> callback)
    {
        return Apply([&callback](Core& core) { core.SetOnComplete(std::move(callback)); });
    }
    Derived& OnKill(std::function<void()> callback)
    {
        return Apply([&callback](Core& core) { core.SetOnKill(std::move(callback)); });
    }
    Derived& OnUpdate(std::function<void()> callback)
    {
        return Apply([&callback](Core& core) { core.SetOnUpdate(std::move(callback)); });
    }
    // The completion callback set now, so a wrapper can keep it when adding its own.
    std::function<void()> CompleteCallback() const
    {
        auto core = Lock();
        return core ? core->OnComplete() : nullptr;
    }

protected:
    TweenHandle() = default;
    explicit TweenHandle(std::weak_ptr<Core> core) : _core(std::move(core)) {}

    // The tween while it is active, else null.
    std::shared_ptr<Core> Lock() const
    {
        auto core = _core.lock();
        return core && core->IsActive() ? core : nullptr;
    }

private:
    template <typename F>
    Derived& Apply(F change)
    {
        if (auto core = Lock()) {
            change(*core);
        }
        return static_cast<Derived&>(*this);
    }

    std::weak_ptr<Core> _core;
};

} // namespace engine
