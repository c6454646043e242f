#pragma once
// The playback that tweens and sequences share: delay, loops, pause, callbacks,
// the link to an owner and the kill rules. The tween runner advances the
// top-level ones once a frame; a sequence drives the tweens placed in it. A
// tween whose linked owner is gone is killed without any callback.

#include <functional>
#include <memory>

namespace engine {

enum class LoopType {
    Restart, // every loop runs from the start again
    Yoyo,    // every other loop runs backwards
};

class TweenCore {
public:
    using Callback = std::function<void()>;

    virtual ~TweenCore() = default;

    // Seconds of one loop.
    virtual double Duration() const = 0;

    // Set before the tween starts moving.
    void SetDelay(float seconds);
    float Delay() const { return _delay; }
    // A negative count loops for ever; 0 counts as 1.
    void SetLoops(int count, LoopType type);
    int Loops() const { return _loops; }
    LoopType GetLoopType() const { return _loopType; }
    void SetUnscaled(bool unscaled) { _unscaled = unscaled; }
    bool IsUnscaled() const { return _unscaled; }
    void SetLink(std::weak_ptr<const void> owner);
    bool IsOwnerGone() const { return _linked && _link.expired(); }

    // Setting a callback replaces the one before.
    void SetOnComplete(Callback callback) { _onComplete = std::move(callback); }
    const Callback& OnComplete() const { return _onComplete; }
    void SetOnKill(Callback callback) { _onKill = std::move(callback); }
    void SetOnUpdate(Callback callback) { _onUpdate = std::move(callback); }

    bool IsActive() const { return _active; }
    bool IsPlaying() const { return _active && _playing; }
    void Pause() { _playing = false; }
    void Play() { _playing = true; }

    // One frame: waits out the delay, moves on by `delta`, renders, calls
    // OnUpdate, and at the end of the last loop calls OnComplete and is killed.
    void Advance(double delta);
    // With `complete`, jumps to the end and calls OnComplete first; then OnKill.
    void Kill(bool complete);
    // Ends at once without any callback.
    void Drop();

    // Placed in a sequence, which drives it from then on.
    bool IsNested() const { return _nested; }
    void MarkNested() { _nested = true; }
    void NotifyUpdate() { Invoke(_onUpdate); }
    void NotifyComplete() { Invoke(_onComplete); }

protected:
    // Shows the part [from, to] of loop `loop` (counted from 0). `fresh` when
    // nothing of this loop has been shown yet; without `withCallbacks` (a jump
    // to the end) only values are shown.
    virtual void RenderLoop(int loop, double from, double to, bool fresh, bool withCallbacks) = 0;
    // Another loop begins.
    virtual void BeginLoop(int /*loop*/) {}
    // Ends whatever this one drives.
    virtual void KillParts(bool /*withCallbacks*/) {}

    // The loop count that can end: a loop of no length is played once.
    int EffectiveLoops() const;
    bool HasStarted() const { return _loop > 0 || _loopShown; }
    // Calls `callback` unless the owner is gone.
    void Invoke(const Callback& callback) const;

private:
    // Moves on by `delta`; true once the last loop has ended.
    bool Progress(double delta, bool withCallbacks);
    void JumpToEnd();
    void Complete();
    void Deactivate(bool withCallbacks);

    float _delay = 0.0f;
    double _delayLeft = 0.0;
    int _loops = 1;
    LoopType _loopType = LoopType::Restart;
    bool _unscaled = false;
    std::weak_ptr<const void> _link;
    bool _linked = false;
    Callback _onComplete;
    Callback _onKill;
    Callback _onUpdate;
    bool _active = true;
    bool _playing = true;
    bool _nested = false;
    int _loop = 0;
    double _local = 0.0;
    bool _loopShown = false;
};

} // namespace engine
