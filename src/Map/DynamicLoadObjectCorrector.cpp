/*
 * Times slices of a loop on the steady clock, which changes of the system time do not move. Start
 * must come first, since the budget is zero until then.
 */
#include "Map/DynamicLoadObjectCorrector.h"

#include <chrono>

// A target of 50 gives slices of 0.02 seconds.
DynamicLoadObjectCorrector::DynamicLoadObjectCorrector(int targetFps) : _frameDuration(1.0f / static_cast<float>(targetFps)) {}

void DynamicLoadObjectCorrector::Start()
{
    _availableTime = _frameDuration;
    _startedTime = RealNow();
}

bool DynamicLoadObjectCorrector::NeedBreak()
{
    if (RealNow() - _startedTime <= _availableTime) {
        return false;
    }
    _startedTime = RealNow();
    return true;
}

double DynamicLoadObjectCorrector::RealNow()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}
