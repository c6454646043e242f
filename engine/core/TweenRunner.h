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

    void Add(std::shared_ptr<TweenCore> tween);
    // Top-level tweens and sequences not yet killed.
    std::size_t Count() const;

private:
    struct Entry {
        std::shared_ptr<TweenCore> Tween;
        int AddedFrame;
    };

    void Update();
    static void Step(TweenCore& tween);

    std::vector<Entry> _tweens;
    Disposable _hook;
};

} // namespace engine
