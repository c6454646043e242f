/*
 * Looks for an animating component on one object and puts the controller that drives it on the
 * same object or another. Since the two may differ, Init hands over the found component right
 * after the controller is added; the plain controller has nothing to bind.
 */
#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "Utils/AnimationController/AnimationController.h"
#include "Utils/AnimationController/AnimatorAnimationController.h"
#include "Utils/AnimationController/SpineSkeletonAnimationController.h"
#include "Utils/AnimationController/SpineSkeletonGraphicAnimationController.h"

AbstractAnimationController& AnimationControllerFactory::CreateAnimationController(
    engine::GameObject& gameObject, bool force, engine::GameObject* targetObject)
{
    if (!force) {
        // An existing controller is returned as it stands: `targetObject` is not looked at and
        // nothing is bound again.
        if (auto* existing = gameObject.GetComponent<AbstractAnimationController>()) {
            return *existing;
        }
    }
    const engine::GameObject& inspected = targetObject != nullptr ? *targetObject : gameObject;
    if (auto* animator = inspected.GetComponent<engine::Animator>()) {
        auto& controller = gameObject.AddComponent<AnimatorAnimationController>();
        // Awake picks an animator among the children only while none is bound, so the inspected
        // one wins whichever of the two runs first.
        controller.Init(animator);
        return controller;
    }
    if (auto* skeleton = inspected.GetComponent<engine::SkeletonAnimation>()) {
        auto& controller = gameObject.AddComponent<SpineSkeletonAnimationController>();
        controller.Init(skeleton);
        return controller;
    }
    if (auto* graphic = inspected.GetComponent<engine::SkeletonGraphic>()) {
        auto& controller = gameObject.AddComponent<SpineSkeletonGraphicAnimationController>();
        controller.Init(graphic);
        return controller;
    }
    return gameObject.AddComponent<AnimationController>();
}
