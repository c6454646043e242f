#pragma once
// Shakes a scene object around its place: jumps to random points of a circle,
// each turning 90 to 270 degrees from the one before, then back to the start.
// The running shake needs no owner: the effect may be dropped once it runs.

#include "engine/core/Sequence.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"

#include <functional>
#include <memory>

class ShakeEffect {
public:
    // `size` in hundredths of a world unit; not running yet.
    static std::shared_ptr<ShakeEffect> Of(
        engine::GameObject* content, float size, float time, int count, std::function<void()> onComplete = {});

    ShakeEffect& SetTime(float time);
    // In hundredths of a world unit.
    ShakeEffect& SetSize(float size);
    ShakeEffect& SetCount(int count);
    ShakeEffect& SetOnComplete(std::function<void()> callback);
    // Completes a shake still running first; with no jumps to make it completes at once.
    ShakeEffect& Run();
    // Both end a running shake, completing it first.
    void KillTween();
    void Dispose();

    engine::Handle<engine::GameObject> content;
    // World units.
    float size = 0.0f;
    float time = 0.0f;
    int count = 0;
    std::function<void()> onComplete;
    engine::Sequence currentSeq;
};
