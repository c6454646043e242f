/*
 * Ties a skeleton and an animation state to one set of data: both are rebuilt together or both are
 * null.
 */
#include "engine/scene/SkeletonComponent.h"

#include "engine/scene/Transform.h"

namespace engine {

void SkeletonComponent::SetSkeletonData(std::shared_ptr<const SkeletonData> data)
{
    _data = std::move(data);
    // The previous skeleton is destroyed here, so pointers taken from GetSkeleton must be fetched
    // again after the data changes.
    _skeleton = _data != nullptr ? std::make_unique<Skeleton>(_data) : nullptr;
    _state = _data != nullptr ? std::make_shared<AnimationState>(_data) : nullptr;
}

void SkeletonComponent::Advance(float seconds)
{
    // Handlers may replace the data or destroy this component meanwhile.
    std::shared_ptr<AnimationState> state = _state;
    if (state != nullptr) {
        state->Update(seconds);
    }
}

std::optional<Vector3> SkeletonComponent::BoneWorldPosition(std::string_view bone) const
{
    if (_skeleton == nullptr) {
        return std::nullopt;
    }
    std::optional<Vector2> local = _skeleton->BoneSkeletonPosition(bone);
    if (!local) {
        return std::nullopt;
    }
    // The bone's position is in the object's local space until the object's transform is applied
    // here.
    return GetTransform().TransformPoint(Vector3(*local));
}

} // namespace engine
