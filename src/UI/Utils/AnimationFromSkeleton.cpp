/*
 * Compares clipNum with the last applied value on each update and turns a change into a play or
 * pause call on the animator created in Start.
 */
#include "UI/Utils/AnimationFromSkeleton.h"

#include "Utils/AnimationController/AnimationControllerFactory.h"

#include "engine/scene/SkeletonAnimation.h"
#include "engine/scene/SkeletonGraphic.h"

void AnimationFromSkeleton::Check()
{
    if (animator == nullptr || (!_dirty && clipNum == _clipNum)) {
        return;
    }
    _dirty = false;
    // Recorded before the range check, so an index without a clip is not tried again every frame.
    _clipNum = clipNum;
    if (clipNum < 0) {
        animator->Pause();
        return;
    }
    const engine::SkeletonComponent* skeleton = anim ? static_cast<const engine::SkeletonComponent*>(anim.Get())
                                                     : static_cast<const engine::SkeletonComponent*>(graphic.Get());
    const engine::SkeletonData* data = skeleton != nullptr ? skeleton->GetSkeletonData() : nullptr;
    if (data != nullptr && static_cast<std::size_t>(clipNum) < data->Animations.size()) {
        animator->Play(data->Animations[static_cast<std::size_t>(clipNum)].Name, loop).Done();
    }
}

void AnimationFromSkeleton::Start()
{
    animator = &AnimationControllerFactory::CreateAnimationController(GetGameObject());
    // Without this an initial clipNum of -1 would equal _clipNum and skip the first Pause.
    _dirty = true;
    Check();
}
