/*
 * Links a state machine to a skeleton by subscribing to entered states in Awake and setting a
 * looping animation when the name matches.
 */
#include "Utils/AnimationController/SpineAnimationStage.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonComponent.h"

void SpineAnimationStage::Awake()
{
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (animator == nullptr) {
        return;
    }
    engine::Handle<engine::Animator> machine(animator);
    _entered = animator->StateEntered.Subscribe([this, machine](const std::string& state) {
        // The handle guards against a state machine that is already destroyed.
        if (state == stateName && machine) {
            OnStateEnter(*machine);
        }
    });
}

void SpineAnimationStage::OnDestroy()
{
    // The callback holds a plain pointer to this component, so the subscription must end with it.
    _entered.Dispose();
}

void SpineAnimationStage::OnStateEnter(engine::Animator& animator)
{
    auto* skeleton = animator.GetComponent<engine::SkeletonComponent>();
    engine::AnimationState* state = skeleton != nullptr ? skeleton->GetAnimationState() : nullptr;
    if (state == nullptr) {
        return;
    }
    if (auto entry = state->SetAnimation(0, animationName, true)) {
        // The speed goes on this track entry, leaving the time scale of the whole animation state
        // alone.
        entry->SetTimeScale(speed);
    }
}
