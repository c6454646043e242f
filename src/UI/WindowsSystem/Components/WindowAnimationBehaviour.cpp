/*
 * Turns the animator's state events into a flag and a finish event for the one state named in
 * stateName.
 */
#include "UI/WindowsSystem/Components/WindowAnimationBehaviour.h"

#include "engine/scene/Animator.h"
#include "engine/scene/GameObject.h"

void WindowAnimationBehaviour::Awake()
{
    engine::Animator* animator = GetComponent<engine::Animator>();
    if (animator == nullptr) {
        return;
    }
    _entered = animator->StateEntered.Subscribe([this](const std::string& state) {
        // The name is read at each event, not when subscribing, so it may be set after the
        // component was added.
        if (state == stateName) {
            AnimationInProgress.SetValueAndForceNotify(true);
        }
    });
    _exited = animator->StateExited.Subscribe([this](const std::string& state) {
        if (state == stateName) {
            AnimationInProgress.SetValueAndForceNotify(false);
            AnimationFinished.Invoke(*this);
        }
    });
}

void WindowAnimationBehaviour::OnDestroy()
{
    _entered.Dispose();
    _exited.Dispose();
}
