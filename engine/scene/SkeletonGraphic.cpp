/*
 * Update drops the frame time while frozen, so unfreezing resumes without catching up.
 */
#include "engine/scene/SkeletonGraphic.h"

#include "engine/core/Time.h"

namespace engine {

void SkeletonGraphic::Update()
{
    if (!_freeze) {
        Advance(Time::DeltaTime());
    }
}

} // namespace engine
