#pragma once
// Plays the skeletal animation whose index is set in clipNum, so a timeline
// can choose skeletal clips by number; a negative index pauses.

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

class AbstractAnimationController;

namespace engine {
class SkeletonAnimation;
class SkeletonGraphic;
} // namespace engine

class AnimationFromSkeleton : public engine::Component {
public:
    engine::Handle<engine::SkeletonAnimation> anim;
    engine::Handle<engine::SkeletonGraphic> graphic;
    int clipNum = -1;
    bool loop = false;

    // Applies clipNum when it changed since the last time, or when marked dirty.
    void Check();

protected:
    void Start() override;
    void Update() override { Check(); }

private:
    AbstractAnimationController* animator = nullptr;
    bool _dirty = false;
    int _clipNum = -1;
};
