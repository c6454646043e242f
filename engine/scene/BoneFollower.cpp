/*
 * Copies a bone's world position to the object at the start and in each late update, looking the
 * skeleton up afresh every time.
 */
#include "engine/scene/BoneFollower.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/SkeletonComponent.h"
#include "engine/scene/Transform.h"

#include <utility>

namespace engine {

void BoneFollower::SetBone(SkeletonComponent* skeleton, std::string boneName)
{
    _skeleton = skeleton;
    _boneName = std::move(boneName);
    Follow();
}

void BoneFollower::Follow()
{
    const SkeletonComponent* skeleton = Skeleton();
    if (skeleton == nullptr) {
        return;
    }
    if (const auto position = skeleton->BoneWorldPosition(_boneName)) {
        GetTransform().SetPosition(*position);
    }
}

SkeletonComponent* BoneFollower::Skeleton() const
{
    // The parents are searched only while the handle is empty, so a given skeleton wins.
    return _skeleton ? _skeleton.Get() : GetComponentInParent<SkeletonComponent>();
}

} // namespace engine
