#pragma once
// An animation controller for the animation queue's tests, playing like the
// skeletal controller: a one-shot settles when the test completes it or
// another play replaces it, a loop settles at once. Every play is noted (a
// loop as "name loop"); it has every animation but "missing".

#include "Utils/AnimationController/AnimationController.h"

#include "engine/core/Promise.h"

#include <string>
#include <string_view>
#include <vector>

namespace test {

class QueueAnimations : public AnimationController {
public:
    std::vector<std::string> Played;
    engine::Promise<void> Playing = engine::Promise<void>::Resolved();

    bool HasAnimation(std::string_view name) override { return name != "missing"; }
    engine::Promise<void> Play(const std::string& animation, bool loop) override
    {
        Played.push_back(animation + (loop ? " loop" : ""));
        engine::Promise<void> replaced = Playing;
        Playing = loop ? engine::Promise<void>::Resolved() : engine::Promise<void>();
        if (replaced.IsPending()) {
            replaced.Resolve();
        }
        return Playing;
    }
    // Ends the one-shot playing, if any.
    void Complete()
    {
        if (Playing.IsPending()) {
            Playing.Resolve();
        }
    }
};

} // namespace test
