#pragma once
// Ties a UI animator state to a skeletal animation on the same UI object:
// when the object's animator enters the state, track 0 loops the named
// animation at the given speed. The names and speeds come with the UI's art.

#include "engine/core/Disposable.h"
#include "engine/scene/Component.h"

#include <string>

namespace engine {
class Animator;
}

class SkeletalAnimationUI : public engine::Component {
public:
    // The animator state this behaviour belongs to.
    std::string stateName;
    std::string animationName;
    float speed = 1.0f;

    // Without a skeletal animation on the animator's object nothing happens.
    void OnStateEnter(engine::Animator& animator, const std::string& stateInfo, int layerIndex);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Disposable _stateEntered;
};
