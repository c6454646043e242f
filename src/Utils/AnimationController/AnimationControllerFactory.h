#pragma once
// Gives an object the animation controller that fits what animates it.

#include "Utils/AnimationController/AbstractAnimationController.h"

#include "engine/scene/GameObject.h"

class AnimationControllerFactory {
public:
    AnimationControllerFactory() = delete;

    // The controller already on `gameObject` unless `force`; else a new one on
    // `gameObject`, chosen by what `targetObject` (or `gameObject` without one)
    // itself carries: a state machine, else a map skeleton, else a UI skeleton,
    // else nothing animated.
    static AbstractAnimationController& CreateAnimationController(
        engine::GameObject& gameObject, bool force = false, engine::GameObject* targetObject = nullptr);
};
