#pragma once
// Belongs to one state of the state machine on its object: whenever the state
// machine enters that state, the skeleton on the same object starts looping
// the stage's animation at the stage's speed. Add it after the state machine.

#include "engine/core/Disposable.h"
#include "engine/scene/Animator.h"
#include "engine/scene/Component.h"

#include <string>

class SpineAnimationStage : public engine::Component {
public:
    // The state that carries the stage.
    std::string stateName;
    std::string animationName;
    float speed = 1;

    void OnStateEnter(engine::Animator& animator);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Disposable _entered;
};
