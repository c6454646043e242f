/*
 * Chains plays by name so that each starts once the one before it resolves, and on destruction
 * settles the pending play so that its waiters go on.
 */
#include "Utils/AnimationController/AbstractAnimationController.h"

#include "Utils/Utils.h"

#include "engine/scene/Handle.h"

engine::Promise<void> AbstractAnimationController::PlaySequence(const std::vector<std::string>& animations, bool loopLast)
{
    engine::Handle<AbstractAnimationController> self(this);
    auto chain = engine::Promise<void>::Resolved();
    for (std::size_t index = 0; index < animations.size(); ++index) {
        // With three animations and `loopLast`, only index 2 loops. An empty list skips this loop
        // and returns the resolved promise above.
        bool loop = loopLast && index + 1 == animations.size();
        chain = chain.Then([self, animation = animations[index], loop] {
            // A controller freed meanwhile plays nothing more, as a disposed one.
            return self ? self->Play(animation, loop) : engine::Promise<void>::Rejected();
        });
    }
    return chain;
}

bool AbstractAnimationController::HasSkin(std::string_view)
{
    return false;
}

void AbstractAnimationController::OnDestroy()
{
    _disposed = true;
    if (_currentPlayAnimationPromise) {
        Utils::ResolveOnce(*_currentPlayAnimationPromise);
    }
}
