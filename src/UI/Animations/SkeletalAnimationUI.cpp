/*
 * Listens for state changes of the animator on its own object and, when the entered state's name
 * matches, starts a looping skeletal animation there. The subscription is made at start and
 * dropped on destruction, since its callback uses this component.
 */
#include "UI/Animations/SkeletalAnimationUI.h"

#include "engine/scene/AnimationState.h"
#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonComponent.h"
#include "engine/scene/TrackEntry.h"

void SkeletalAnimationUI::Start()
{
    auto* animator = GetComponent<engine::Animator>();
    if (animator == nullptr) {
        return;
    }
    _stateEntered = animator->StateEntered.Subscribe([this, animator](const std::string& state) {
        if (state == stateName) {
            OnStateEnter(*animator, state, 0);
        }
    });
}

void SkeletalAnimationUI::OnDestroy() { _stateEntered.Dispose(); }

void SkeletalAnimationUI::OnStateEnter(engine::Animator& animator, const std::string& /*stateInfo*/, int /*layerIndex*/)
{
    auto* skeleton = animator.GetComponent<engine::SkeletonComponent>();
    engine::AnimationState* state = skeleton != nullptr ? skeleton->GetAnimationState() : nullptr;
    if (state == nullptr) {
        return;
    }
    // The speed belongs to the track entry, so a newly set animation needs it again; without an
    // entry there is nothing to set.
    if (std::shared_ptr<engine::TrackEntry> entry = state->SetAnimation(0, animationName, true)) {
        entry->SetTimeScale(speed);
    }
}
