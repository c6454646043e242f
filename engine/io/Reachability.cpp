/*
 * Ends the down state without a timer: IsReachable() itself clears the flag when asked late
 * enough.
 */
#include "engine/io/Reachability.h"

namespace engine {

bool Reachability::_down = false;
Reachability::Clock::time_point Reachability::_downSince;
std::chrono::milliseconds Reachability::_recheckDelay = std::chrono::seconds(5);

bool Reachability::IsReachable()
{
    // With the default of 5 seconds, a failure at 100 s reads as down at 104 s and as reachable
    // from 105 s.
    if (_down && Clock::now() - _downSince >= _recheckDelay) {
        _down = false;
    }
    return !_down;
}

void Reachability::ReportReached()
{
    _down = false;
}

void Reachability::ReportNetworkDown()
{
    _down = true;
    _downSince = Clock::now();
}

std::chrono::milliseconds Reachability::RecheckDelay()
{
    return _recheckDelay;
}

void Reachability::SetRecheckDelay(std::chrono::milliseconds delay)
{
    _recheckDelay = delay;
}

} // namespace engine
