#pragma once
// A skeletal animation on the map, advanced by the frame time while the
// component is enabled.

#include "engine/scene/SkeletonComponent.h"

namespace engine {

class SkeletonAnimation : public SkeletonComponent {
protected:
    void Update() override;
};

} // namespace engine
