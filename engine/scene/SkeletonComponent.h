#pragma once
// What a skeletal animation on the map and one inside the UI share: the
// skeleton built from its data and the animation state that plays its
// animations. Derived components say when the state is advanced by the frame
// time, so completion and events arrive without a screen. It draws nothing.

#include "engine/core/Vector.h"
#include "engine/scene/AnimationState.h"
#include "engine/scene/Component.h"
#include "engine/scene/Skeleton.h"
#include "engine/scene/SkeletonData.h"

#include <memory>
#include <optional>
#include <string_view>

namespace engine {

class SkeletonComponent : public Component {
public:
    enum class UpdateMode { Nothing, FullUpdate };

    // Builds a new skeleton and animation state; null leaves the component without either.
    void SetSkeletonData(std::shared_ptr<const SkeletonData> data);
    const SkeletonData* GetSkeletonData() const { return _data.get(); }
    // Null without skeleton data.
    Skeleton* GetSkeleton() const { return _skeleton.get(); }
    AnimationState* GetAnimationState() const { return _state.get(); }

    // Kept for callers that choose it; the stand-in always updates.
    UpdateMode UpdateWhenInvisible() const { return _updateWhenInvisible; }
    void SetUpdateWhenInvisible(UpdateMode mode) { _updateWhenInvisible = mode; }

    // Advances the animations by the seconds (0 just refreshes).
    void Advance(float seconds);

    // The bone's position in world space; none for an unknown bone or without data.
    std::optional<Vector3> BoneWorldPosition(std::string_view bone) const;

protected:
    SkeletonComponent() = default;

private:
    std::shared_ptr<const SkeletonData> _data;
    std::unique_ptr<Skeleton> _skeleton;
    std::shared_ptr<AnimationState> _state;
    UpdateMode _updateWhenInvisible = UpdateMode::FullUpdate;
};

} // namespace engine
