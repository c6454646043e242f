#pragma once
// Owns the running tweens and sequences of one application and advances them in
// its tweens phase, each on scaled or unscaled time. A tween starts moving on
// the frame after the one it was made in. A tween whose callback or setter
// throws is logged and dropped; the others go on.

#include "engine/core/Disposable.h"
#include "engine/core/TweenCore.h"

#include <memory>
#include <vector>

namespace engine {

class Application;

class TweenRunner {
public:
    explicit TweenRunner(Application& application);
    ~TweenRunner();
    TweenRunner(const TweenRunner&) = delete;
    TweenRunner& operator=(const TweenRunner&) = delete;

    // The runner of the current application; std::logic_error when there is none.
    static TweenRunner& Current();

    // A stopped runner takes none: the tween is dropped unstarted, and its handle is inert.
    void Add(std::shared_ptr<TweenCore> tween);
    // Top-level tweens and sequences not yet killed.
    std::size_t Count() const;

    // Ends the runner for good at the end of a run: the running tweens and
    // sequences are dropped without their callbacks, and those asked for from
    // then on never start. What is torn down afterwards (the scenes' objects,
    // what the application's hooks hold) may so close its animations without
    // anything outliving the application. The application's end stops it first.
    void Stop();
    bool IsStopped() const { return _stopped; }

private:
    struct Entry {
        std::shared_ptr<TweenCore> Tween;
        int AddedFrame;
    };

    void Update();
    static void Step(TweenCore& tween);

    std::vector<Entry> _tweens;
    Disposable _hook;
    bool _stopped = false;
};

} // namespace engine
