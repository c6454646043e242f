/*
 * Feeds the frame time to Advance on each Update call.
 */
#include "engine/scene/SkeletonAnimation.h"

#include "engine/core/Time.h"

namespace engine {

void SkeletonAnimation::Update()
{
    Advance(Time::DeltaTime());
}

} // namespace engine
