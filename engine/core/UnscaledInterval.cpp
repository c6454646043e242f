/*
 * Runs the interval timer on unscaled time by handing it that clock's reading function.
 */
#include "engine/core/UnscaledInterval.h"

#include "engine/core/ClockInterval.h"
#include "engine/core/Time.h"

namespace engine {

Disposable UnscaledInterval::Every(float seconds, std::function<void()> action)
{
    return ClockInterval::Start(&Time::UnscaledNow, seconds, std::move(action));
}

} // namespace engine
