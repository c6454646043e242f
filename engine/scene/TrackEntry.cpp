/*
 * Maps an entry's growing track time to a time within its animation: for a duration of 2, track
 * time 5 gives 1 when looping and 2 otherwise.
 */
#include "engine/scene/TrackEntry.h"

#include <algorithm>
#include <cmath>

namespace engine {

TrackEntry::TrackEntry(int trackIndex, const SkeletonData::Animation& animation, bool loop, std::shared_ptr<const SkeletonData> data)
    : _data(std::move(data)), _animation(&animation), _trackIndex(trackIndex), _loop(loop)
{
}

float TrackEntry::AnimationTime() const
{
    float duration = AnimationEnd();
    if (_loop) {
        return duration > 0 ? std::fmod(std::max(_trackTime, 0.0f), duration) : 0;
    }
    return std::clamp(_trackTime, 0.0f, duration);
}

} // namespace engine
